/*
 * Chooses which modules serve the diary, the imaging and the accounts, turns Vidal on or off, and
 * gives access to two protected actions: changing a password of the practice and opening the
 * folders of one of two sets. OnInitDialog shows or hides controls by edition and language, fills
 * the lists, then applies the user's right, in that order. The module choices and the Vidal switch
 * wait for OnOk. A password is written to the practice record as soon as it has been changed,
 * whatever happens to the dialog afterwards.
 */
#include "DlgParamApplicationPage6.h"

#include <cstdlib>
#include <cstring>

#include "DlgParamChemins.h"
#include "MotDePasse.h"
#include "bibliotheque_temporaire.h"
#include "common32.h"
#include "common32_information_box.h"
#include "datastore.h"
#include "droit_parametres.h"
#include "installation_vidal.h"
#include "jeux_de_donnees.h"
#include "module_groups.h"

namespace {

constexpr UINT IDD_PAGE_MODULES = 30180;
constexpr UINT IDC_AGENDA = 30297;
constexpr UINT IDC_BASCULE_AGENDA = 30398;
constexpr UINT IDC_IMAGERIE = 30378;
constexpr UINT IDC_BASCULE_RADIO = 30399;
constexpr UINT IDC_COMPTA = 30375;
constexpr UINT IDC_LIBELLE_IMAGERIE = 30394;
constexpr UINT IDC_TITRE_COMPTA = 30373;
constexpr UINT IDC_LIBELLE_COMPTA = 30376;
constexpr UINT IDC_CADRE_VIDAL = 30444;
constexpr UINT IDC_VIDAL_NON = 32682;
constexpr UINT IDC_VIDAL_OUI = 32683;
constexpr UINT IDC_MOT_DE_PASSE = 30443;
constexpr UINT IDC_CHEMINS_PROTEGES = 30447;
constexpr UINT IDC_INFORMATION_BOX = 30449;
constexpr UINT kTexteInformationBox = 33036;
constexpr UINT kTexteVidalOui = 80000;
constexpr UINT kTexteVidalNon = 80001;

constexpr UINT kGroupeAgenda = 30058;
constexpr UINT kAgendaPremier = 30059;
// Both ends belong to the range: RemplirAgenda accepts 30059, 30060 and 30061.
constexpr UINT kAgendaDernier = 30061;
constexpr UINT kAgendaParDefaut = 30060;
constexpr UINT kImagerieIntegree = 30053;
constexpr UINT kLiaisonImagerie1 = 30106;
constexpr UINT kLiaisonImagerie2 = 30129;
constexpr UINT kComptaParDefaut = 30117;
constexpr UINT kComptaSansPseudo3 = 30083;
constexpr UINT kComptaAvecPseudo3 = 30141;
constexpr UINT kModulesImagerie[] = {30053, 30050, 30101, 30057, 30056, 30105};

constexpr LANGID kFrancais = 0x040C;
constexpr LANGID kItalien = 0x0410;
constexpr int kTypeMotsDePasse = 6;
constexpr int kResultatAccepte = 1;
// Stands for a missing entry point. Any value other than kResultatAccepte would do, as the caller
// treats it like a refused entry.
constexpr int kResultatSansEntree = 2;
constexpr size_t kLongueurMotDePasse = 24;

constexpr char kSectionBarre[] = "Propriétés\\BarreDeBoutonDeModule";
constexpr char kSectionVidal[] = "Propriétés\\Vidal";
// Written under "Chemin" to mean that Vidal is on. This page reads back only whether the value is
// empty, so any stored text counts as on.
constexpr char kVidalActif[] = "path";
// Compared as a whole with the version text in OnOk, so its spelling and final full stop matter.
constexpr char kVidalHorsService[] = "Fin d'exploitation.";
constexpr char kVidalNonDetecte[] = "L'installation Vidal n'est pas détectée";

using EntreeMotDePasse = int(__stdcall*)(CWnd*, char*, int);

// Project types 1 and 2 share the reduced page: no integrated imaging modules and no automatic
// switch boxes.
bool EditionXP()
{
    const int edition = GetProjectType();
    return edition == 1 || edition == 2;
}

CString PremiereLigne(UINT id)
{
    return SousChaine(QLLoadString(id), 0, '\n');
}

// The set whose folders the index typed opens: "0" set 1, "1" set 2; 0 for
// anything else, a text left untouched included.
int JeuDeLIndex(const char* texte)
{
    // The whole text has to be a number: "0" gives 1 and "1" gives 2, while "2", "1x" and an empty
    // text give 0. For the empty text fin stays at the start, which tells it from a real "0".
    char* fin = nullptr;
    const long index = std::strtol(texte, &fin, 10);
    if (fin == texte || *fin != '\0')
        return 0;
    return index == 0 ? 1 : index == 1 ? 2 : 0;
}

// Copies a password into its record field: at most 24 characters, the rest
// of the field zeroed.
template <size_t N> void StockerMotDePasse(char (&champ)[N], const char* texte)
{
    // Leaves room for at least one zero byte after 24 characters, so the field can always be read
    // as a terminated string.
    static_assert(N > kLongueurMotDePasse);
    const size_t longueur = strnlen(texte, kLongueurMotDePasse);
    // The field is cleared before the copy because memcpy brings no terminator. When a
    // 10-character password replaces one of 20, the last ten characters of the old one must not
    // remain behind it.
    EffacerSecret(champ);
    std::memcpy(champ, texte, longueur);
}

} // namespace

// The suite\'s page base has no run-time class record of its own.
IMPLEMENT_DYNCREATE(CDlgParamApplicationPage6, CPropertyPage)

BEGIN_MESSAGE_MAP(CDlgParamApplicationPage6, CQLPropertyPage)
    ON_BN_CLICKED(30443, &CDlgParamApplicationPage6::OnModificationMotDePasse)
    ON_CBN_SELCHANGE(30378, &CDlgParamApplicationPage6::OnSelchangeImagerie)
    ON_BN_CLICKED(30449, &CDlgParamApplicationPage6::OnInformationBoxResetAll)
    ON_BN_CLICKED(30447, &CDlgParamApplicationPage6::OnCheminsProteges)
    ON_BN_CLICKED(32683, &CDlgParamApplicationPage6::OnVidalOui)
    ON_BN_CLICKED(32682, &CDlgParamApplicationPage6::OnVidalNon)
END_MESSAGE_MAP()

CDlgParamApplicationPage6::CDlgParamApplicationPage6() : CQLPropertyPage(IDD_PAGE_MODULES) {}

void CDlgParamApplicationPage6::DoDataExchange(CDataExchange* pDX)
{
    CQLPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BASCULE_AGENDA, m_BasculeAgenda);
    DDX_Control(pDX, IDC_BASCULE_RADIO, m_BasculeRadio);
    DDX_Control(pDX, IDC_AGENDA, m_Agenda);
    DDX_Control(pDX, IDC_IMAGERIE, m_Imagerie);
    DDX_Control(pDX, IDC_COMPTA, m_Compta);
    DDX_Control(pDX, IDC_VIDAL_NON, m_VidalNon);
    DDX_Control(pDX, IDC_VIDAL_OUI, m_VidalOui);
    // When saving, only the "yes" button is read; the two handlers keep the "no" button its
    // opposite.
    if (pDX->m_bSaveAndValidate) {
        m_bVidal = m_VidalOui.GetCheck() == BST_CHECKED;
    } else {
        // Each radio is its own group: both are set.
        m_VidalOui.SetCheck(m_bVidal ? BST_CHECKED : BST_UNCHECKED);
        m_VidalNon.SetCheck(m_bVidal ? BST_UNCHECKED : BST_CHECKED);
    }
}

void CDlgParamApplicationPage6::Afficher(UINT id, bool bVisible)
{
    if (CWnd* controle = GetDlgItem(static_cast<int>(id)))
        controle->ShowWindow(bVisible ? SW_SHOW : SW_HIDE);
}

BOOL CDlgParamApplicationPage6::OnInitDialog()
{
    // Has to come before the base call, whose first transfer sets both radio buttons from
    // m_bVidal.
    m_bVidal = !LireApplicationIni(kSectionVidal, "Chemin", "").IsEmpty();
    CQLPropertyPage::OnInitDialog();

    for (UINT id : {30374u, 30372u, 30296u, 30398u, 30373u, 30376u, 30399u, 30444u, 30447u, 30443u})
        SetDlgItemText(static_cast<int>(id), QLLoadString(id));
    // The imaging label has no string of its own here: it takes the text of the accounts label.
    SetDlgItemText(static_cast<int>(IDC_LIBELLE_IMAGERIE), QLLoadString(IDC_LIBELLE_COMPTA));

    // The edition is applied before the language, so the language has the last word. In Italian
    // the accounts controls are shown again even in these editions; in French they stay hidden
    // there.
    if (EditionXP()) {
        for (UINT id : {IDC_TITRE_COMPTA, IDC_LIBELLE_COMPTA, IDC_COMPTA})
            Afficher(id, false);
    }
    const LANGID langue = GetLangID();
    if (langue == kFrancais) {
        Afficher(IDC_VIDAL_OUI, true);
        Afficher(IDC_VIDAL_NON, true);
        m_VidalOui.SetWindowText(QLLoadString(kTexteVidalOui));
        m_VidalNon.SetWindowText(QLLoadString(kTexteVidalNon));
    } else if (langue == kItalien) {
        for (UINT id : {IDC_TITRE_COMPTA, IDC_LIBELLE_COMPTA, IDC_COMPTA})
            Afficher(id, true);
        Afficher(IDC_CADRE_VIDAL, false);
    } else {
        for (UINT id : {IDC_TITRE_COMPTA, IDC_LIBELLE_COMPTA, IDC_CADRE_VIDAL, IDC_COMPTA})
            Afficher(id, false);
    }

    RemplirAgenda();
    RemplirCompta();
    RemplirImagerie();

    const TCabinet& cabinet = GetFileCabinet()->Cabinet();
    // RemplirCompta has already selected the default module. The stored choice replaces it, and
    // the list is enabled, only when at least one of these two fields is set; this must follow the
    // filling, since an item has to exist to be selected.
    if (cabinet.PseudoPraticien1 != 0 || cabinet.PseudoPraticien3 != 0) {
        m_Compta.EnableWindow(TRUE);
        m_Compta.SelItemData(static_cast<DWORD_PTR>(LireApplicationIni(kSectionBarre, "Compta", kComptaParDefaut)));
    }

    // Comes after the lists are filled because the block above may enable the accounts list;
    // tested earlier, the right would be undone for that control.
    if (!DroitParametresApplication(2)) {
        for (UINT id : {IDC_AGENDA, IDC_IMAGERIE, IDC_COMPTA, IDC_BASCULE_AGENDA, IDC_BASCULE_RADIO,
                        IDC_CHEMINS_PROTEGES, IDC_MOT_DE_PASSE})
            if (CWnd* controle = GetDlgItem(static_cast<int>(id)))
                controle->EnableWindow(FALSE);
    }
    SetDlgItemText(static_cast<int>(IDC_INFORMATION_BOX), QLLoadString(kTexteInformationBox));
    return TRUE;
}

void CDlgParamApplicationPage6::RemplirAgenda()
{
    // The pairs of the living module bar, or the same tables built afresh
    // when the page opens without one.
    CGroupesDeModules* tables = GroupesDeModules();
    // Built even when the bar's tables exist, and declared at function level so that the pointer
    // taken below stays valid through the loop.
    CGroupesDeModules locales(GetProjectType(), GetPrimaryLangID());
    if (!tables)
        tables = &locales;
    for (const TPaireGroupeModule& paire : tables->TablePairesGroupeModule) {
        // The group alone is not enough: a module of the diary group outside the range is not
        // offered.
        if (paire.m_nIdGroupe == kGroupeAgenda && paire.m_nIdModule >= kAgendaPremier &&
            paire.m_nIdModule <= kAgendaDernier)
            m_Agenda.AddString(PremiereLigne(paire.m_nIdModule), paire.m_nIdModule);
    }
    m_Agenda.SelItemData(static_cast<DWORD_PTR>(LireApplicationIni(kSectionBarre, "Agenda", kAgendaParDefaut)));
    m_BasculeAgenda.SetCheck(LireApplicationIni(kSectionBarre, "BasculeAutoAgenda", 1) != 0 ? BST_CHECKED
                                                                                           : BST_UNCHECKED);
    // The stored setting is overridden after it has been read. The box is hidden but OnOk still
    // reads it, so saving in these editions stores 0.
    if (EditionXP()) {
        m_BasculeAgenda.SetCheck(BST_UNCHECKED);
        m_BasculeAgenda.ShowWindow(SW_HIDE);
    }
}

void CDlgParamApplicationPage6::RemplirCompta()
{
    m_Compta.AddString(PremiereLigne(kComptaParDefaut), kComptaParDefaut);
    // The list has two entries: the default, and one of two modules depending on whether
    // PseudoPraticien3 is set.
    const UINT second = GetFileCabinet()->Cabinet().PseudoPraticien3 == 0 ? kComptaSansPseudo3 : kComptaAvecPseudo3;
    m_Compta.AddString(PremiereLigne(second), second);
    m_Compta.SelItemData(kComptaParDefaut);
}

void CDlgParamApplicationPage6::RemplirImagerie()
{
    // In the reduced editions only the two link modules below are listed.
    if (!EditionXP()) {
        for (UINT id : kModulesImagerie)
            m_Imagerie.AddString(PremiereLigne(id), id);
    }
    for (UINT id : {kLiaisonImagerie1, kLiaisonImagerie2})
        m_Imagerie.AddString(PremiereLigne(id), id);
    // The default for a missing setting follows the list: the integrated module is not offered in
    // the reduced editions, so the first link module takes its place.
    const int parDefaut = static_cast<int>(EditionXP() ? kLiaisonImagerie1 : kImagerieIntegree);
    m_Imagerie.SelItemData(static_cast<DWORD_PTR>(LireApplicationIni(kSectionBarre, "Imagerie", parDefaut)));
    m_BasculeRadio.SetCheck(LireApplicationIni(kSectionBarre, "BasculeAutoRadio", 1) != 0 ? BST_CHECKED
                                                                                         : BST_UNCHECKED);
    if (EditionXP()) {
        m_BasculeRadio.SetCheck(BST_UNCHECKED);
        m_BasculeRadio.ShowWindow(SW_HIDE);
    }
    // Windows sends CBN_SELCHANGE for a choice made by the user, not for one made by the program,
    // so the handler is called here to match the box to the module just selected.
    OnSelchangeImagerie();
}

void CDlgParamApplicationPage6::OnSelchangeImagerie()
{
    // RemplirImagerie has already cleared and hidden the box for these editions, and no choice in
    // the list may bring it back.
    if (EditionXP())
        return;
    const DWORD_PTR module = m_Imagerie.GetSelItemData();
    // The automatic switch goes with the modules other than the two links. With 1 stored, choosing
    // 30106 clears and hides the box, so OK would store 0; going back to 30053 before OK shows it
    // checked again. A change the user made to the box by hand is lost on the way.
    if (module != kLiaisonImagerie1 && module != kLiaisonImagerie2) {
        // From the stored value, not from the box's state before the change.
        m_BasculeRadio.SetCheck(LireApplicationIni(kSectionBarre, "BasculeAutoRadio", 1) > 0 ? BST_CHECKED
                                                                                            : BST_UNCHECKED);
        m_BasculeRadio.ShowWindow(SW_SHOW);
    } else {
        m_BasculeRadio.SetCheck(BST_UNCHECKED);
        m_BasculeRadio.ShowWindow(SW_HIDE);
    }
}

void CDlgParamApplicationPage6::OnVidalOui()
{
    // Windows clears the other radio buttons only within a group. Each of these is a group of its
    // own, so both handlers set one and clear the other.
    m_VidalOui.SetCheck(BST_CHECKED);
    m_VidalNon.SetCheck(BST_UNCHECKED);
}

void CDlgParamApplicationPage6::OnVidalNon()
{
    m_VidalNon.SetCheck(BST_CHECKED);
    m_VidalOui.SetCheck(BST_UNCHECKED);
}

void CDlgParamApplicationPage6::OnOk()
{
    // A page that was never opened has empty lists and no window, so nothing of it may be written.
    if (!m_hWnd || !UpdateData(TRUE))
        return;
    EcrireApplicationIni(kSectionBarre, "Agenda", static_cast<int>(m_Agenda.GetSelItemData()));
    // The boxes are read directly from the controls because the exchange carries no member for
    // them; a hidden box counts as well and gives 0 once it has been cleared.
    EcrireApplicationIni(kSectionBarre, "BasculeAutoAgenda", m_BasculeAgenda.GetCheck() == BST_CHECKED ? 1 : 0);
    EcrireApplicationIni(kSectionBarre, "Compta", static_cast<int>(m_Compta.GetSelItemData()));
    EcrireApplicationIni(kSectionBarre, "Imagerie", static_cast<int>(m_Imagerie.GetSelItemData()));
    EcrireApplicationIni(kSectionBarre, "BasculeAutoRadio", m_BasculeRadio.GetCheck() == BST_CHECKED ? 1 : 0);

    CString valeur = m_bVidal ? kVidalActif : "";
    if (m_bVidal) {
        CString version;
        // Asked only when the user chose "yes". If the version text says the product is out of
        // service, the user is told and an empty value is stored, so the page opens on "no" next
        // time. If no version can be read, "yes" is kept.
        if (DonneVersionVidal(&version) && version == kVidalHorsService) {
            AfxMessageBox(kVidalNonDetecte, MB_OK);
            valeur.Empty();
        }
    }
    EcrireApplicationIni(kSectionVidal, "Chemin", valeur);
}

BOOL CDlgParamApplicationPage6::DonneVersionVidal(CString* pVersion)
{
    return DonneVersionVidalInstallee(pVersion);
}

void CDlgParamApplicationPage6::OnModificationMotDePasse()
{
    CBibliothequeChargee praticiens(CheminBibliothequeApplication("CLINICIANS.DLL"));
    if (!praticiens.Chargee())
        return;
    ::GetAsyncKeyState(VK_SHIFT);
    // The call above uses up the mark Windows may keep of a press since the last query, so this
    // one tells whether Shift is down now. Holding it chooses the password of set 2. The answer is
    // kept in a constant because the key may be released while the dialog is open, and the write
    // must go to the field that was read.
    const bool second = ::GetAsyncKeyState(VK_SHIFT) != 0;

    CFileCabinet* fichier = GetFileCabinet();
    // The record is read afresh so that the dialog starts from the stored password; Read returns 0
    // on success.
    if (!fichier || fichier->Read() != 0)
        return;
    // Two copies of the same password: the dialog works on texte, and avant stays untouched for
    // the comparison afterwards.
    CMotDePasse avant;
    CMotDePasse texte;
    {
        const TCabinet& cabinet = fichier->Cabinet();
        if (second) {
            avant.Ajouter(cabinet.MotDePasseJeu2);
            texte.Ajouter(cabinet.MotDePasseJeu2);
        } else {
            avant.Ajouter(cabinet.MotDePasseJeu1);
            texte.Ajouter(cabinet.MotDePasseJeu1);
        }
    }
    auto modifier = praticiens.Entree<EntreeMotDePasse>("ExecDlgModificationMotDePasse");
    if (!modifier)
        return;
    modifier(this, texte.Zone(), kTypeMotsDePasse);
    // The dialog's result is not used: what decides is whether the text differs from the copy, so
    // a dialog left without a change writes nothing.
    if (std::strcmp(avant.Texte(), texte.Texte()) == 0)
        return;

    // Read again right before writing: another workstation may have changed
    // the practice record while the dialog was open; only this field changes.
    if (fichier->Read() != 0)
        return;
    // Taken again after the second Read, so the new password goes into the fresh record and the
    // other fields keep what that read brought.
    TCabinet& cabinet = fichier->Cabinet();
    StockerMotDePasse(second ? cabinet.MotDePasseJeu2 : cabinet.MotDePasseJeu1, texte.Texte());
    try {
        fichier->Write();
    } catch (CBtrieveException& e) {
        // The stored password stays as it was.
        e.ReportError();
        // The record in memory already holds the new password although the write failed; reading
        // again replaces it with what is stored.
        fichier->Read();
    }
}

void CDlgParamApplicationPage6::OnCheminsProteges()
{
    // Stays 0 unless an entry is accepted and names a set. The block below ends the life of the
    // library object and of the password text before the folders dialog opens, and only this
    // number comes out of it.
    int jeu = 0;
    {
        CBibliothequeChargee praticiens(CheminBibliothequeApplication("CLINICIANS.DLL"));
        if (!praticiens.Chargee())
            return;
        CFileCabinet* fichier = GetFileCabinet();
        if (!fichier)
            return;
        const TCabinet& cabinet = fichier->Cabinet();
        CTexteMotsDePasseJeux texte;
        // One text serves both ways: it goes in with the passwords of the two sets and, after an
        // accepted entry, is read as the index of the set that was opened.
        TexteMotsDePasseJeux(texte, cabinet.MotDePasseJeu1, cabinet.MotDePasseJeu2);
        auto saisir = praticiens.Entree<EntreeMotDePasse>("ExecDlgSaisieMulMotDePasse");
        // A library without this function counts as a refusal, so the folders stay closed.
        const int resultat = saisir ? saisir(AfxGetMainWnd(), texte.Zone(), kTypeMotsDePasse) : kResultatSansEntree;
        if (resultat != kResultatAccepte)
            return;
        jeu = JeuDeLIndex(texte.Texte());
    }
    // An accepted entry can still leave a text that is not "0" or "1"; no folders are opened for
    // it.
    if (jeu == 0)
        return;
    CDlgParamChemins dialogue(this);
    // Set before DoModal, so the dialog knows from its start whether it handles set 1 or set 2.
    dialogue.m_nJeu = jeu;
    dialogue.DoModal();
}

void CDlgParamApplicationPage6::OnInformationBoxResetAll()
{
    QLInformationBoxResetAll();
}
