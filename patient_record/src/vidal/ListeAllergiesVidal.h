#pragma once
// The allergy picker's list: the common multi-column list, with each line's
// kind icon drawn in its first column.

#include "common32_listboxmc.h"

class CListeAllergiesVidal : public CQLListBoxMC {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
