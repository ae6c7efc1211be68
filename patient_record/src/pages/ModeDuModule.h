#pragma once
// The mode of the module window that holds a record page (the page's sheet
// is the window's child): 0 none, 1 view, 2 new record, 3 modification.

#include "DlgDeBaseDesModules.h"

inline int ModeDuModuleDeLaPage(const CWnd& page)
{
    CWnd* feuille = page.GetParent();
    const auto* module = dynamic_cast<const CDlgDeBaseDesModules*>(feuille ? feuille->GetParent() : nullptr);
    return module ? module->GetDlgMode() : 0;
}
