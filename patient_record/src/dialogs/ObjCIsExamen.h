#pragma once
// Rows of the contra-indication examination dialog's two lists: a stored
// contra-indication (list 10072) or medical code (list 10073) with the
// general-parameter entry's label. Each list owns its rows.

#include "common32_listboxmc.h"

class CObjCIsLigne : public CObjLigneMC {
public:
    CObjCIsLigne(const char* pszLibelle, const char* pszCode)
        : m_strLibelle(pszLibelle), m_strCode(CString(pszCode).Left(4))
    {
    }
    CString TexteColonne(int) const override { return m_strLibelle; }
    const CString& Code() const { return m_strCode; }
    const CString& Libelle() const { return m_strLibelle; }

    BYTE m_bCoche = 0;

private:
    CString m_strLibelle;
    CString m_strCode;  // at most 4 characters
};

class CObjCIsContreIndication : public CObjCIsLigne {
public:
    using CObjCIsLigne::CObjCIsLigne;
};

class CObjCIsCode : public CObjCIsLigne {
public:
    using CObjCIsLigne::CObjCIsLigne;
};
