/*
 * Adds combo box entries together with a value and finds or selects them by that value. The value
 * travels as the item data, so it stays with its entry when a sorted list moves it.
 */
#include "common32_combobox.h"

#include "common32_resources.h"

int CQLComboBox::AddString(LPCSTR texte, DWORD_PTR donnee)
{
    const int position = CComboBox::AddString(texte ? texte : "");
    // A negative position is an error code from the control and is returned unchanged.
    if (position >= 0)
        SetItemData(position, donnee);
    return position;
}

int CQLComboBox::AddString(UINT idTexte, DWORD_PTR donnee)
{
    return AddString(QLLoadString(idTexte), donnee);
}

int CQLComboBox::FindItemData(DWORD_PTR donnee) const
{
    const int nombre = GetCount();
    for (int i = 0; i < nombre; ++i) {
        if (GetItemData(i) == donnee)
            return i;
    }
    return -1;
}

int CQLComboBox::SelItemData(DWORD_PTR donnee)
{
    const int position = FindItemData(donnee);
    // With no match the position is -1, which clears the current selection.
    SetCurSel(position);
    return position;
}

DWORD_PTR CQLComboBox::GetSelItemData() const
{
    const int position = GetCurSel();
    if (position < 0)
        return static_cast<DWORD_PTR>(-1);
    return GetItemData(position);
}
