/*
 * Tells how many of a patient's appointments are in each notable state, in a dialog sized to the
 * number of lines. The main window's fields say which patient: in mode 1 its number comes from the
 * frame, otherwise the number and the name come from the exchange buffer. Remplir builds the text,
 * sizes the dialog, then fills it; the mode and the number are cleared once read, so the caller
 * must set them before each opening.
 */
#include "DlgMessageRDV.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "LectureDiscrete.h"
#include "MainFrm.h"
#include "common32.h"
#include "datastore.h"
#include "records/TZoneEchange.h"

namespace {

constexpr char kCategorieEtats[] = "EREN";
constexpr char kEtatOrdinaire[] = "01";

// Vertical step of one line of the state text, in pixels.
constexpr int kHauteurLigne = 15;

CString TitreDuPatient(const char* prenom, const char* nom)
{
    CString titre;
    titre.Format(QLLoadString(CDlgMessageRDV::IDS_TITRE), prenom, nom);
    return titre;
}

// Counts line ends, not lines: two lines that both end in CR LF give 2, and a text without any
// gives 0. The text built here ends each line that way.
int NombreDeLignes(const CString& texte)
{
    int n = 0;
    for (int i = texte.Find("\r\n"); i >= 0; i = texte.Find("\r\n", i + 2))
        ++n;
    return n;
}

} // namespace

CDlgMessageRDV::CDlgMessageRDV(CMainFrame& cadre)
    : CDialog(IDD, &cadre)
    , m_Cadre(cadre)
{
}

CString CDlgMessageRDV::TexteDesEtats(std::uint32_t nPatient)
{
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (!parametres || !agenda)
        return {};
    // "Key not found" and "end of file" end the walks below; they are not
    // errors to show.
    CLectureDiscrete lectureParametres(parametres);
    CLectureDiscrete lectureAgenda(agenda);

    std::vector<std::pair<std::string, int>> etats;
    // Collects the state codes in key order, which is also the order of the final text. The walk
    // goes on past the category, so the test on it is what stops the loop.
    for (int statut = parametres->GetEqual(0, kCategorieEtats); statut == BT_OK; statut = parametres->GetNext()) {
        const TParamGeneraux& parametre = parametres->Parametre();
        if (AfxFieldText(parametre.Categorie).CompareNoCase(kCategorieEtats) != 0)
            break;
        const CString code = AfxFieldText(parametre.Code);
        if (!code.IsEmpty())
            etats.emplace_back(code.GetString(), 0);
    }

    // Key 2 groups the appointments by patient: the first one is found, then the next ones are
    // read until the number changes. A code that is not in the list is not counted.
    for (int statut = agenda->GetEqual(2, static_cast<long>(nPatient)); statut == BT_OK;
         statut = agenda->GetNext()) {
        const TAgenda& rendezVous = agenda->RendezVous();
        if (rendezVous.NumeroPatient != nPatient)
            break;
        const CString code = AfxFieldText(rendezVous.CodeStatut);
        auto etat = std::find_if(etats.begin(), etats.end(),
                                 [&](const auto& e) { return code.Compare(e.first.c_str()) == 0; });
        if (etat != etats.end())
            ++etat->second;
    }

    CString texte;
    for (const auto& [code, nombre] : etats) {
        // States without an appointment and the ordinary state "01" are left out, so a patient
        // with nothing else gets an empty text.
        if (nombre == 0 || code == kEtatOrdinaire)
            continue;
        // Read again for its label: a state removed meanwhile is left out.
        TParamGeneraux& recherche = parametres->Parametre();
        // The record buffer is both the search key and the result: it is cleared, given the
        // category and the code, and then replaced by the record found. Leftovers of the previous
        // read must not get into the key.
        recherche = TParamGeneraux{};
        AfxCopyField(recherche.Categorie, kCategorieEtats);
        AfxCopyField(recherche.Code, code.c_str());
        if (parametres->GetEqual(0) != BT_OK)
            continue;
        CString ligne;
        ligne.Format("%d \"%s\"\r\n", nombre, AfxFieldText(parametres->Parametre().Libelle).GetString());
        texte += ligne;
    }
    return texte;
}

void CDlgMessageRDV::Remplir()
{
    // Kept in a local because the mode is reset at the end of this method, for the next opening.
    const bool parNumero = m_Cadre.m_nModeMessageRDV == 1;
    const auto* zone = reinterpret_cast<const TZoneEchange*>(DonneZoneEchange());
    std::uint32_t numero = 0;
    if (parNumero)
        numero = static_cast<std::uint32_t>(m_Cadre.m_nPatientMessageRDV);
    else if (zone)
        numero = static_cast<std::uint32_t>(zone->Numero);

    const CString texte = TexteDesEtats(numero);

    if (parNumero) {
        TPatient patient{};
        if (CBtrieveLesPatients* patients = GetBtrieveLesPatients()) {
            CLectureDiscrete lecture(patients);
            if (patients->GetEqual(0, static_cast<long>(numero)) == BT_OK)
                patient = patients->Patient();
        }
        m_strTitre = TitreDuPatient(AfxFieldText(patient.Prenom), AfxFieldText(patient.Nom));
    } else if (zone) {
        m_strTitre = TitreDuPatient(AfxFieldText(zone->Patient.Prenom), AfxFieldText(zone->Patient.Nom));
    }

    Dimensionner(texte, NombreDeLignes(texte));
    SetDlgItemText(IDC_NE_PLUS_AFFICHER, QLLoadString(IDS_NE_PLUS_AFFICHER));
    SetDlgItemText(IDC_ETATS, texte);
    m_Cadre.m_nModeMessageRDV = 0;
}

void CDlgMessageRDV::Dimensionner(const CString& texte, int nLignes)
{
    CClientDC dc(this);
    // A new DC has the system font; the dialog's own is selected so that the measured width
    // matches what the controls show.
    HGDIOBJ ancienne = dc.SelectObject(reinterpret_cast<HGDIOBJ>(SendMessage(WM_GETFONT, 0, 0)));
    int largeurTexte = dc.GetTextExtent(texte).cx;
    if (!texte.IsEmpty())
        largeurTexte += dc.GetTextExtent(texte.Right(1)).cx;
    if (ancienne)
        dc.SelectObject(ancienne);

    // Without any line the layout of one empty line is kept, so that the
    // check box and OK stay inside the dialog; the template's width is the
    // least, so that the caption and the check box stay whole.
    const int lignes = std::max(nLignes, 1);
    // Three lines give 15 * 2 = 30 pixels: the text becomes 45 high, the check box moves down by
    // 30 - 9 = 21 and OK by 30 - 13 = 17. With one line or none the offset is 0, and both move up
    // slightly.
    const int decalage = kHauteurLigne * (lignes - 1);

    const CRect fenetre = GetWindowRect();
    const CRect client = GetClientRect();
    const int largeur = std::max(largeurTexte + 10, fenetre.Width());
    const int hauteur = client.Height() + decalage + 25;
    MoveWindow(fenetre.left, fenetre.top, largeur, hauteur);

    // Child windows are moved in their parent's client coordinates, while GetWindowRect gives
    // screen ones.
    auto rectangleDe = [this](CWnd* controle) {
        CRect r = controle->GetWindowRect();
        ScreenToClient(r);
        return r;
    };
    if (CWnd* etats = GetDlgItem(IDC_ETATS)) {
        const CRect r = rectangleDe(etats);
        etats->MoveWindow(r.left, r.top, r.Width(), kHauteurLigne * lignes);
    }
    if (CWnd* caseACocher = GetDlgItem(IDC_NE_PLUS_AFFICHER)) {
        const CRect r = rectangleDe(caseACocher);
        caseACocher->MoveWindow(r.left, r.top + decalage - 9, r.Width(), r.Height());
    }
    if (CWnd* ok = GetDlgItem(IDOK)) {
        const CRect r = rectangleDe(ok);
        // Centred on the new width: a button of 80 in a dialog of 300 starts at 110.
        ok->MoveWindow((largeur - r.Width()) / 2, r.top + decalage - 13, r.Width(), r.Height());
    }
}

BOOL CDlgMessageRDV::OnInitDialog()
{
    CDialog::OnInitDialog();
    Remplir();
    SetWindowText(m_strTitre);
    // Cleared after Remplir, which still needs it.
    m_Cadre.m_nPatientMessageRDV = 0;
    return TRUE;
}

void CDlgMessageRDV::OnOK()
{
    const bool jamais = IsDlgButtonChecked(IDC_NE_PLUS_AFFICHER) == BST_CHECKED;
    // The stored value is 1 when the user asks not to see the message again and 0 otherwise, the
    // reverse of what the method's name suggests. It is written at each OK.
    CMainFrame::EcrireAfficherRDV(jamais ? 1 : 0);
    EndDialog(IDOK);
}
