#pragma once
// A patient list row as the common library's multi-column list shows it:
// the row object of the patient and, for each column of that list, the
// field of the patient the column shows. The search dialog and the
// linked-patients page give their own column tables.

#include <span>

#include "ObjPatientLie.h"
#include "common32_listboxmc.h"

enum class EChampPatient : int {
    Numero,
    Nom,
    Prenom,
    NomJeuneFille,
    Telephone1,         // as stored
    Telephone1Formate,  // grouped as the practice writes numbers
    DateNaissance,
    Praticien,
    DateModification,
    NumeroFiche,
    NumeroODF,
    NumeroSecu,
    NomCarte,
    PrenomCarte,
};

// The text of one field of a patient row, as a list cell shows it.
CString TexteDuChampPatient(const CObjPatientLie& ligne, EChampPatient champ);

class CLignePatientLie : public CObjLigneMC {
public:
    // The column table must outlive the row (a table of the list's owner).
    CLignePatientLie(const TPatient* record, std::span<const EChampPatient> colonnes);

    CString TexteColonne(int nColonne) const override;
    const CObjPatientLie& Ligne() const { return m_ligne; }

private:
    CObjPatientLie m_ligne;
    std::span<const EChampPatient> m_colonnes;
};
