#pragma once
// The on-screen keyboard: a window that takes over the placeholder control
// of a dialog (SubclassDlgItem) and lays its keys out inside it. A key
// types its character into the window that has the focus, as a key of the
// real keyboard would; the Enter key presses the dialog's default button.
// The keys never take the focus themselves. The object deletes itself with
// its window.

#include "afx.h"

#include <memory>
#include <vector>

class CClavier : public CWnd {
public:
    CClavier(BOOL bAvecSon, LANGID langue);

protected:
    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    void CreerLesTouches();
    void Taper(const CString& touche);

    BOOL m_bAvecSon;
    LANGID m_langue;
    std::vector<std::unique_ptr<CStatic>> m_touches;
};
