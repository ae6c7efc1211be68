#pragma once
// A line of the allergy picker's list: an allergy substance or class found in
// the drug database, with the icon of the search kind that found it.

#include "afx.h"
#include "common32_listboxmc.h"

class CObjAllergieVidal : public CObjLigneMC {
public:
    // Columns of the picker's list, in their default order.
    enum : int { COLONNE_ICONE = 0, COLONNE_LIBELLE = 1, COLONNE_CODE = 2 };

    CObjAllergieVidal(const CString& libelle, const CString& code, HICON icone)
        : m_strLibelle(libelle), m_strCode(code), m_hIcone(icone)
    {
    }

    CString TexteColonne(int nColonne) const override;

    const CString& Libelle() const { return m_strLibelle; }
    const CString& Code() const { return m_strCode; }
    // Shared with the picker, which destroys it.
    HICON Icone() const { return m_hIcone; }

private:
    CString m_strLibelle;
    CString m_strCode;
    HICON m_hIcone = nullptr;
};
