/*
 * Turns a patient record into the text of list cells. A row takes a column index, looks up in its
 * owner's table which field stands there, and passes that field to one shared switch, so lists
 * with different columns format a field alike.
 */
#include "LignePatientLie.h"

#include <cstring>

#include "common32.h"

CString TexteDuChampPatient(const CObjPatientLie& ligne, EChampPatient champ)
{
    const TPatient& patient = ligne.m_Patient;
    switch (champ) {
    case EChampPatient::Numero: {
        CString numero;
        numero.Format("%d", static_cast<int>(patient.Numero));
        return numero;
    }
    case EChampPatient::Nom:
        return AfxFieldText(patient.Nom);
    case EChampPatient::Prenom:
        return AfxFieldText(patient.Prenom);
    case EChampPatient::NomJeuneFille:
        return AfxFieldText(patient.NomJeuneFille);
    case EChampPatient::Telephone1:
        return AfxFieldText(patient.Telephone1);
    case EChampPatient::Telephone1Formate:
        return FormateTelephoneStr(AfxFieldText(patient.Telephone1));
    case EChampPatient::DateNaissance: {
        UINT32 date = 0;
        // Takes the field's first four bytes as the integer the formatter expects, whatever type
        // the record declares.
        std::memcpy(&date, &patient.DateNaissance, sizeof date);
        return FormateDateNaissanceStr(date);
    }
    case EChampPatient::Praticien:
        return ligne.m_strPraticien;
    case EChampPatient::DateModification:
        // A zero date gives an empty cell instead of going through the conversion.
        return patient.DateModification ? FormateDateStr(UINT32toDATE(patient.DateModification), 0) : CString();
    case EChampPatient::NumeroFiche:
        return AfxFieldText(patient.NumeroFiche);
    case EChampPatient::NumeroODF:
        return AfxFieldText(patient.NumeroODF);
    case EChampPatient::NumeroSecu:
        return AfxFieldText(patient.NumeroSecu);
    case EChampPatient::NomCarte:
        return AfxFieldText(patient.NomCarte);
    case EChampPatient::PrenomCarte:
        return AfxFieldText(patient.PrenomCarte);
    }
    return {};
}

CLignePatientLie::CLignePatientLie(const TPatient* record, std::span<const EChampPatient> colonnes)
    : m_ligne(record), m_colonnes(colonnes)
{
}

CString CLignePatientLie::TexteColonne(int nColonne) const
{
    // The span does not check its index. With a twelve-column table, 0 to 11 pass, while -1 and 12
    // give an empty cell.
    if (nColonne < 0 || static_cast<std::size_t>(nColonne) >= m_colonnes.size())
        return {};
    return TexteDuChampPatient(m_ligne, m_colonnes[static_cast<std::size_t>(nColonne)]);
}
