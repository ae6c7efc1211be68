/*
 * Gives a line's label or code by column; other columns get empty text.
 */
#include "vidal/ObjAllergieVidal.h"

CString CObjAllergieVidal::TexteColonne(int nColonne) const
{
    switch (nColonne) {
    case COLONNE_LIBELLE:
        return m_strLibelle;
    case COLONNE_CODE:
        return m_strCode;
    default:
        return CString();
    }
}
