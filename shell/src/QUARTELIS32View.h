#pragma once
// The view: the module area of the main window, where module windows live.

#include "afx.h"

class CQUARTELIS32Doc;

class CQUARTELIS32View : public CView {
    DECLARE_DYNCREATE(CQUARTELIS32View)
public:
    CQUARTELIS32View();
    CQUARTELIS32Doc* GetDocument() const;

protected:
    void OnDraw(CDC* pDC) override;
    DECLARE_MESSAGE_MAP()
};
