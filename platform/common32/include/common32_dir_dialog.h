#pragma once
// The folder chooser: the system's folder browser, opened on a folder.

#include "afx.h"

class CDirDialog {
public:
    explicit CDirDialog(HWND parent = nullptr) : m_hParent(parent) {}
    // With a window object of the class library (anything with GetSafeHwnd).
    template <class Fenetre>
        requires requires(Fenetre* f) { f->GetSafeHwnd(); }
    explicit CDirDialog(Fenetre* parent) : CDirDialog(parent ? parent->GetSafeHwnd() : HWND{}) {}

    // Runs the browser modally: 1 when the user chose a folder (now in
    // m_strCheminCourant, without a trailing backslash), 0 otherwise.
    int DoBrowse();

    // Given before DoBrowse: the folder selected when the browser opens (the
    // starting folder when this one is empty or missing), and the text shown
    // above the tree.
    CString m_strCheminCourant;
    CString m_strCheminInitial;
    CString m_strTitre;

private:
    HWND m_hParent;
};
