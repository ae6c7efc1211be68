#pragma once
// The rows of the classic medical page's lists: a contra-indication, a
// medical code (each with its check) and a question line with the patient's
// answer, date and comment.

#include <cstdint>

#include "afx.h"
#include "common32.h"
#include "common32_listboxmc.h"

// A check row of the contra-indication list (7206) or the medical-code list
// (7207): the list shows the label and the check.
class CObjCodeParam : public CObjLigneMC {
public:
    CObjCodeParam(const CString& libelle, const CString& code, bool coche)
        : m_strLibelle(libelle), m_strCode(code.Left(4)), m_bCoche(coche ? 1 : 0)
    {
    }
    CString TexteColonne(int) const override { return m_strLibelle; }
    int EtatCoche() const override { return m_bCoche; }
    void FixeEtatCoche(BOOL coche) override { m_bCoche = coche ? 1 : 0; }

    const CString& Libelle() const { return m_strLibelle; }
    const CString& Code() const { return m_strCode; }

private:
    CString m_strLibelle;
    CString m_strCode;       // at most 4 characters
    std::uint8_t m_bCoche;
};

class CObjContreIndication : public CObjCodeParam {
public:
    CObjContreIndication(const CString& libelle, const CString& code, const CString& codeVidal, bool coche)
        : CObjCodeParam(libelle, code, coche), m_strCodeVidal(codeVidal.Left(14))
    {
    }
    const CString& CodeVidal() const { return m_strCodeVidal; }

private:
    CString m_strCodeVidal;  // at most 14 characters
};

// One question of the practice's questionnaire with the patient's answer.
class CObjQuestion : public CObjLigneMC {
public:
    enum : int { COLONNE_TEXTE = 0, COLONNE_REPONSE = 1, COLONNE_DATE = 2, COLONNE_COMMENTAIRE = 3 };

    CString TexteColonne(int nColonne) const override
    {
        switch (nColonne) {
        case COLONNE_TEXTE: return m_strTexte;
        case COLONNE_REPONSE: return m_strReponse;
        case COLONNE_DATE: return FormateDateStr(m_date);
        case COLONNE_COMMENTAIRE: return m_strCommentaire;
        default: return CString();
        }
    }
    BOOL ColonneModifiable(int nColonne) const override
    {
        return nColonne == COLONNE_REPONSE || nColonne == COLONNE_DATE || nColonne == COLONNE_COMMENTAIRE;
    }
    // A date is one that the common library reads (empty: no date); a
    // comment never holds a tab, which separates the stored fields.
    // The answer is set by the page, which cycles it.
    BOOL FixeTexteColonne(int nColonne, const CString& texte) override
    {
        if (nColonne == COLONNE_REPONSE) {
            m_strReponse = texte;
            return TRUE;
        }
        if (nColonne == COLONNE_DATE) {
            DATE date = 0;
            if (!texte.IsEmpty() && !DeformateDateStr(texte, date))
                return FALSE;
            m_date = texte.IsEmpty() ? 0 : date;
            return TRUE;
        }
        if (nColonne == COLONNE_COMMENTAIRE && texte.Find('\t') < 0) {
            m_strCommentaire = texte;
            return TRUE;
        }
        return FALSE;
    }

    std::uint32_t m_nNumero = 0;
    CString m_strTexte;
    // 1 when the stored answer is exactly "Yes" or "Oui", 0 for another;
    // -1 while the question has no stored answer.
    std::int32_t m_nOui = -1;
    CString m_strReponse;
    DATE m_date = 0;
    CString m_strCommentaire;
    std::int32_t m_nGenre = 0;
    std::int32_t m_bPresent = 0;
};
