/*
 * Column 0 gives the caption, column 1 the second text, and other columns an empty string.
 */
#include "ObjItemModule.h"

CObjItemModule::CObjItemModule(UINT nModule, BOOL bCoche, const CString& libelle)
    : m_nModule(nModule), m_bCoche(bCoche ? 1 : 0), m_strLibelle(libelle)
{
}

CString CObjItemModule::TexteColonne(int nColonne) const
{
    return nColonne == 0 ? m_strLibelle : (nColonne == 1 ? m_strTexte2 : CString());
}
