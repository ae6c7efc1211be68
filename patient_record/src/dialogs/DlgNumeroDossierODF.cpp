/*
 * Proposes, checks and hands back orthodontic file numbers. getTrancheInfo has to run first: it
 * loads the ranges record and scans each range's patients into m_plusGrand and m_premierLibre,
 * which Proposition reads. The constructor that takes a number runs it itself; after the other one
 * the caller does. While the dialog is open m_strSaisie holds the edited text, and OnOK copies it
 * to m_strChoisi only once NumeroDejaAttribue finds no patient with it. Numbers are compared by
 * value as well as by text, since the same one is written in widths 8 and 11.
 */
#include "DlgNumeroDossierODF.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common32.h"
#include "datastore.h"

namespace {

constexpr int kResultat = 10012;
constexpr UINT kTitre = 10012;
constexpr UINT kTexteNumeroPris = 65205;
constexpr UINT kTitreNumeroPris = 65204;
constexpr int kNombreTranches = 5;
constexpr int kTrancheAvecLettre = 5;
constexpr std::uint32_t kCouleurParDefaut = 0x808080;

// The radio buttons of ranges 1 to 5, in the group's order.
constexpr int kRadios[kNombreTranches] = {
    CDlgNumeroDossierODF::IDC_TRANCHE_1, CDlgNumeroDossierODF::IDC_TRANCHE_2, CDlgNumeroDossierODF::IDC_TRANCHE_3,
    CDlgNumeroDossierODF::IDC_TRANCHE_4, CDlgNumeroDossierODF::IDC_TRANCHE_5,
};

// A number in one of its two forms: range 5 gets an "A" in front; the digits
// are padded with zeros to the width.
CString Forme(int nTranche, int valeur, int largeur)
{
    // The letter takes one place of the width: range 5 with 500001 gives A0500001 in width 8,
    // range 1 with 100001 gives 00100001.
    CString texte;
    if (nTranche == kTrancheAvecLettre)
        texte.Format("A%*i", largeur - 1, valeur);
    else
        texte.Format("%*i", largeur, valeur);
    texte.Replace(' ', '0');
    return texte;
}

CString FormeDefaut(int nTranche, int valeur) { return Forme(nTranche, valeur, 8); }
CString FormeProposition(int nTranche, int valeur) { return Forme(nTranche, valeur, 11); }

HMODULE ModuleDeLaBibliotheque()
{
    // Found from the address of this very function, so it is the library's handle and not the
    // program's. The reference count is left alone, hence no FreeLibrary.
    HMODULE module = nullptr;
    ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCSTR>(&ModuleDeLaBibliotheque), &module);
    return module;
}

// The neutral-language template of the library itself, whatever the
// language libraries hold under the same number.
LPCDLGTEMPLATEA ModeleNeutre()
{
    HMODULE module = ModuleDeLaBibliotheque();
    HRSRC ressource = module ? ::FindResourceExA(module, RT_DIALOG, MAKEINTRESOURCEA(IDD_NUMERO_DOSSIER_ODF),
                                                 MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL))
                             : nullptr;
    HGLOBAL charge = ressource ? ::LoadResource(module, ressource) : nullptr;
    return charge ? static_cast<LPCDLGTEMPLATEA>(::LockResource(charge)) : nullptr;
}

void VerifierEcriture(int statut, CBTrieveRecordset& table)
{
    if (statut != BT_OK)
        throw CBtrieveException(statut, table.GetTableName(), "création");
}

} // namespace

// ON_CONTROL_RANGE goes by the numeric identifiers, not by the range order: 10101 to 10104 takes
// in ranges 2, 3, 5 and 4. Range 1 is 10110, away from the others, so it has its own entry; one
// span up to it would also take in the free-entry button, 10105.
BEGIN_MESSAGE_MAP(CDlgNumeroDossierODF, CQLDialogBase)
    ON_CONTROL_RANGE(BN_CLICKED, CDlgNumeroDossierODF::IDC_TRANCHE_2, CDlgNumeroDossierODF::IDC_TRANCHE_4,
                     &CDlgNumeroDossierODF::OnTranche)
    ON_CONTROL_RANGE(BN_CLICKED, CDlgNumeroDossierODF::IDC_TRANCHE_1, CDlgNumeroDossierODF::IDC_TRANCHE_1,
                     &CDlgNumeroDossierODF::OnTranche)
    ON_BN_CLICKED(CDlgNumeroDossierODF::IDC_SAISIE_LIBRE, &CDlgNumeroDossierODF::OnSaisieLibre)
END_MESSAGE_MAP()

CDlgNumeroDossierODF::CDlgNumeroDossierODF(CWnd* pParent) : CQLDialogBase(IDD_NUMERO_DOSSIER_ODF, pParent) {}

CDlgNumeroDossierODF::CDlgNumeroDossierODF(const char* numero, CWnd* pParent)
    : CQLDialogBase(IDD_NUMERO_DOSSIER_ODF, pParent), m_strSaisie(numero ? numero : ""), m_strChoisi(m_strSaisie)
{
    // findTranche needs the ranges read here. m_strChoisi was copied from m_strSaisie above, so
    // m_strSaisie must stay declared first in the class.
    getTrancheInfo();
    m_nTranche = findTranche(ValeurDuNumero(m_strChoisi));
}

INT_PTR CDlgNumeroDossierODF::DoModal()
{
    LPCDLGTEMPLATEA modele = ModeleNeutre();
    if (!modele || !InitModalIndirect(modele, m_pParentWnd))
        return -1;
    return CQLDialogBase::DoModal();
}

int CDlgNumeroDossierODF::ValeurDuNumero(const char* numero)
{
    // Seven characters leave out the A and the extra padding: A0500001 and 00000500001 both give
    // 500001. Text that does not start with digits there gives 0.
    const CString texte = numero ? numero : "";
    return std::atoi(texte.Right(7).GetString());
}

void CDlgNumeroDossierODF::getTrancheInfo()
{
    CBtrieveParamNumeroDossierODF* tranches = GetBtrieveParamNumeroDossierODF();
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    if (!tranches || !patients)
        return;
    {
        CSilenceStatuts silence(tranches, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        int statut = tranches->GetFirst();
        if (statut == BT_CLE_NON_TROUVEE || statut == BT_FIN_DE_FICHIER) {
            // An empty table gets five ranges of 100000 numbers, from 100000 to 199999 up to
            // 500000 to 599999, with range 1 as the default and mode 0.
            TParamNumeroDossierODF defaut{};
            for (int i = 0; i < kNombreTranches; ++i) {
                defaut.Debut[i] = static_cast<std::uint32_t>(100000 * (i + 1));
                defaut.Fin[i] = static_cast<std::uint32_t>(100000 * (i + 1) + 99999);
                defaut.Couleur[i] = kCouleurParDefaut;
            }
            defaut.TrancheDefaut = 1;
            defaut.ModeProposition = 0;
            defaut.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(tranches));
            VerifierEcriture(tranches->Insert(defaut), *tranches);
            statut = tranches->GetFirst();
        }
        if (statut == BT_OK)
            m_tranches = tranches->Tranches();
    }

    CSilenceStatuts silence(patients, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    for (int i = 0; i < kNombreTranches; ++i) {
        // The start of the range counts as used: a range without patients that starts at 100000
        // proposes 100001 in both modes.
        const int premier = static_cast<int>(m_tranches.Debut[i]);
        m_plusGrand[i] = premier;
        m_premierLibre[i] = premier + 1;
        // Key 11 finds patients by range, so those of one range follow one another and the first
        // patient of another range ends the walk.
        if (patients->GetEqual(11, static_cast<long>(i + 1)) != BT_OK)
            continue;
        std::vector<int> valeurs{premier};
        do {
            const TPatient& patient = patients->Patient();
            if (patient.TrancheODF != static_cast<std::uint32_t>(i + 1))
                break;
            const int valeur = ValeurDuNumero(AfxFieldText(patient.NumeroODF));
            if (valeur > 0) {
                valeurs.push_back(valeur);
                m_plusGrand[i] = std::max(m_plusGrand[i], valeur);
            }
        } while (patients->GetNext() == BT_OK);
        std::sort(valeurs.begin(), valeurs.end());
        // Walks the unbroken run from the lowest value; a step of 0 is a duplicate and does not
        // break it. With 100000, 100001, 100001, 100002 and 100005 it stops at 100002: the first
        // free number is 100003, while the highest used, 100005, leads to 100006.
        size_t fin = 0;
        while (fin + 1 < valeurs.size() && valeurs[fin + 1] - valeurs[fin] <= 1)
            ++fin;
        m_premierLibre[i] = valeurs[fin] + 1;
    }
}

int CDlgNumeroDossierODF::Proposition(int nTranche) const
{
    if (nTranche < 1 || nTranche > kNombreTranches)
        return 0;
    return m_tranches.ModeProposition == 0 ? m_plusGrand[nTranche - 1] + 1 : m_premierLibre[nTranche - 1];
}

int CDlgNumeroDossierODF::findTranche(int n) const
{
    // Both bounds belong to the range. The 64-bit casts keep the comparison signed; compared as
    // unsigned, a negative n would turn into a huge number.
    for (int i = 0; i < kNombreTranches; ++i)
        if (static_cast<std::int64_t>(m_tranches.Debut[i]) <= n && n <= static_cast<std::int64_t>(m_tranches.Fin[i]))
            return i + 1;
    return 0;
}

CString CDlgNumeroDossierODF::NumeroDefault()
{
    const int tranche = m_tranches.TrancheDefaut;
    if (tranche < 1 || tranche > kNombreTranches)
        return CString();
    m_nCouleur = static_cast<int>(m_tranches.Couleur[tranche - 1]);
    return FormeDefaut(tranche, Proposition(tranche));
}

int CDlgNumeroDossierODF::GetCouleur(const char* numero)
{
    const int tranche = findTranche(ValeurDuNumero(numero));
    m_nCouleur = tranche ? static_cast<int>(m_tranches.Couleur[tranche - 1]) : 0;
    return m_nCouleur;
}

void CDlgNumeroDossierODF::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NUMERO, m_editNumero);
    // DDX_Radio counts the group's buttons from range 1: 0 to 4 are the ranges, 5 is the button
    // after them.
    DDX_Radio(pDX, IDC_TRANCHE_1, m_nRadio);
    DDX_Text(pDX, IDC_NUMERO, m_strSaisie);
}

BOOL CDlgNumeroDossierODF::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    SetWindowText(QLLoadString(kTitre));
    if (m_strSaisie.IsEmpty())
        m_strSaisie = NumeroDefault();
    for (int i = 0; i < kNombreTranches; ++i)
        SetDlgItemText(kRadios[i], FormeProposition(i + 1, Proposition(i + 1)));
    m_nRadio = 5;
    if (CWnd* saisie = GetDlgItem(IDC_NUMERO))
        saisie->EnableWindow(TRUE);
    UpdateData(FALSE);
    return TRUE;
}

void CDlgNumeroDossierODF::OnTranche(UINT nId)
{
    // The first exchange stores the pressed button in m_nRadio, or the second would put the old
    // one back. It also reads the edit into m_strSaisie, so the button's text must be fetched
    // after it.
    UpdateData(TRUE);
    GetDlgItemText(static_cast<int>(nId), m_strSaisie);
    UpdateData(FALSE);
    if (CWnd* saisie = GetDlgItem(IDC_NUMERO))
        saisie->EnableWindow(FALSE);
}

void CDlgNumeroDossierODF::OnSaisieLibre()
{
    UpdateData(TRUE);
    if (CWnd* saisie = GetDlgItem(IDC_NUMERO))
        saisie->EnableWindow(TRUE);
}

bool CDlgNumeroDossierODF::NumeroDejaAttribue(const CString& numero)
{
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    if (!patients)
        return false;
    // The lookups expect to find nothing for a free number.
    CSilenceStatuts silence(patients, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    if (patients->GetEqual(10, numero.GetString(), BT_CLE_SEULE) == BT_OK)
        return true;
    // The same number in its other form: the same value in the same range.
    const int valeur = ValeurDuNumero(numero);
    const int tranche = findTranche(valeur);
    if (patients->GetEqual(11, static_cast<long>(tranche)) != BT_OK)
        return false;
    do {
        const TPatient& patient = patients->Patient();
        if (patient.TrancheODF != static_cast<std::uint32_t>(tranche))
            break;
        // An empty number would read as 0 and match typed text that has no digits, so it is passed
        // over.
        const CString sien = AfxFieldText(patient.NumeroODF);
        if (!sien.IsEmpty() && ValeurDuNumero(sien) == valeur)
            return true;
    } while (patients->GetNext() == BT_OK);
    return false;
}

void CDlgNumeroDossierODF::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Upper case comes before the check, so that a typed a0500001 is compared and kept as
    // A0500001.
    CString numero = m_strSaisie;
    numero.MakeUpper();
    if (NumeroDejaAttribue(numero)) {
        ::MessageBoxA(m_hWnd, QLLoadString(kTexteNumeroPris), QLLoadString(kTitreNumeroPris), MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* saisie = GetDlgItem(IDC_NUMERO))
            saisie->SetFocus();
        return;
    }
    m_strChoisi = numero;
    m_nTranche = findTranche(ValeurDuNumero(numero));
    EndDialog(kResultat);
}

void CDlgNumeroDossierODF::OnCancel()
{
    // Both ways out return the same code, so the emptied number is what tells the caller of a
    // cancel.
    m_strChoisi.Empty();
    EndDialog(kResultat);
}
