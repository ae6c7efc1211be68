#pragma once
// The drug-database medical page's list of allergies and pathologies: its
// line (a pathology of the CIM-10 classification, an allergy substance or an
// allergy class, with its code, label and flag), the list that draws each
// line's kind icon and flag icon, and the reading of one line of a picker's
// selection file.

#include <cstdint>
#include <optional>

#include "afx.h"
#include "common32_listboxmc.h"

// The icons of the kinds and of a flagged line.
inline constexpr UINT kIconePathologie = 10054;
inline constexpr UINT kIconeSubstance = 15181;
inline constexpr UINT kIconeClasseAllergie = 10032;
inline constexpr UINT kIconeMarque = 10066;

class CObjAllergiePathologie : public CObjLigneMC {
public:
    enum : int { COLONNE_TYPE = 0, COLONNE_LIBELLE = 1, COLONNE_MARQUE = 2 };

    CObjAllergiePathologie(const CString& code, const CString& libelle, std::int32_t marque, std::uint8_t type)
        : m_strCode(code), m_strLibelle(libelle), m_nMarque(marque), m_nType(type)
    {
    }

    CString TexteColonne(int nColonne) const override { return nColonne == COLONNE_LIBELLE ? m_strLibelle : CString(); }

    // The icon of the line's kind (0: a kind that has none) and of its flag.
    UINT IconeDuType() const;
    UINT IconeDeMarque() const { return m_nMarque == 1 ? kIconeMarque : 0; }

    CString m_strCode;
    CString m_strLibelle;
    std::int32_t m_nMarque = 0;
    std::uint8_t m_nType = 0;
};

// Draws the icons of each line's first and third columns; the icons are
// loaded once by the list and destroyed with it.
class CListeAntecedents : public CQLListBoxMC {
public:
    ~CListeAntecedents() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    HICON Icone(UINT id);
    struct TIcone {
        UINT id;
        HICON icone;
    };
    std::vector<TIcone> m_icones;
};

// One line of a selection file (tab-separated: code, label, and for an
// allergy "1" for a substance): nothing for a line without a tab, with an
// empty label, or of an unknown file kind (1 pathologies, 2 allergies).
std::optional<CObjAllergiePathologie> LireLigneDeSelection(const CString& ligne, int nGenreFichier);
