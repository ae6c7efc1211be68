#pragma once
// The appointments list of the correspondents page: one row per appointment
// of the patient, read from the agenda with its practitioner, memo,
// extension and the labels and colours of its codes; a click on the status
// column moves the appointment to the next status of the practice's list.

#include <cstdint>
#include <memory>

#include "afx.h"
#include "common32_listboxmc.h"
#include "records.h"

// One row of the list.
class CObjRendezVous : public CObjLigneMC {
public:
    std::uint32_t m_nCle = 0;
    std::uint32_t m_nPraticien = 0;
    char m_szCodeCourt[4] = {};
    DATE m_dateHeure = 0;
    std::uint32_t m_nHeure = 0;
    std::uint32_t m_nValeur = 0;
    CString m_strStatut;
    CString m_strPraticien;
    CString m_strMemo;
    char m_szCodes[13] = {};
    CString m_strCodeA;
    std::uint32_t m_nCouleurA = 0xFFFFFF;
    CString m_strCodeB;
    std::uint32_t m_nCouleurB = 0xFFFFFF;
    std::uint32_t m_nDateExtension = 0;

    CString TexteColonne(int nColonne) const override;
    // Code A's column on colour A, code B's on colour B.
    COLORREF CouleurColonne(int nColonne) const override;
};

// The row of an appointment record, with its lookups (each not found gives
// the row's default).
std::unique_ptr<CObjRendezVous> ConstruireRendezVous(const TAgenda& rendezVous);

// The list's eleven columns, declared once when the page is made.
void DeclarerListeRendezVous(CQLListBoxMC& liste);
// Title row and the layout kept in the module's settings.
void PreparerListeRendezVous(CQLListBoxMC& liste);
void SauverListeRendezVous(const CQLListBoxMC& liste);

// Whether the list shows only the appointments after today (setting).
bool RendezVousFutursSeulement();
void FixeRendezVousFutursSeulement(bool futurs);

// Empties the list and adds the patient's appointments (those after today
// only when asked), in the order of the agenda's patient key. Answers the
// number of rows added.
int RemplirRendezVous(CQLListBoxMC& liste, std::int32_t patient, bool futursSeulement);

// The index of the status that follows the code in the practice's status
// list (entries "code<TAB>label"): the one after the code's, going round to
// the first; the first for a code the list does not hold; -1 for an empty
// list.
int IndexStatutSuivant(const CStringArray& statuts, const char* code);

enum class EChangementStatut {
    Aucun,      // nothing written: not found, held elsewhere, no status list
    Refuse,     // the update was refused (told to the user)
    Enregistre, // written, and the change announced
};
// Moves the appointment to its next status: read and held, the next status
// and its flag written, the record released on every path.
EChangementStatut ChangerStatutRendezVous(std::uint32_t cle);

// The list's text requests (part -1, texts 0 to 2); the text stays valid
// until the next request.
const char* TexteDemandeRendezVous(WPARAM wParam, LPARAM lParam);
