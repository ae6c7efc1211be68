/*
 * Shows and saves a patient's medical assessment. CreationDesControles asks the patient-record
 * table for the stored assessments, which come back as window messages and land in m_fiche, the
 * copy that every display is drawn from. Checks and typed values live only in the controls until
 * SauveLeContenu validates them into a copy of m_fiche. That copy goes to g_Preparations in mode
 * 2, or waits in m_bilanAEcrire in mode 3 until EcrireLeBilan stores it. SauveLeContenu must
 * therefore run before EcrireLeBilan, and m_fiche changes only once the write has succeeded.
 */
#include "DlgModuleDEtatCivilPage3.h"

#include <climits>
#include <cstring>

#include "ControlesDePage.h"
#include "DroitsDuModule.h"
#include "EtatDuModule.h"
#include "FenetrePrincipale.h"
#include "ModeDuModule.h"
#include "common32.h"
#include "data/BilanMedical.h"
#include "datastore.h"
#include "pages/CacheContreIndications.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

constexpr char kSection[] = "Propriétés\\Modules\\Etat-civil";
constexpr char kDispositionQuestionnaire[] = "0;1;4;0,45;1,50;2,60;3,100";
constexpr char kDispositionCheck[] = "0;1;1;0,100";
constexpr UINT kTitreContreIndications = 7202;
constexpr UINT kTitreCodes = 7203;
constexpr UINT kTitresQuestionnaire = 7250;
// These two are string-resource ids, not keys of the table: RemplirDepuisCategorie loads the
// string and reads the category named by its first tab-separated field.
constexpr UINT kCategorieContreIndications = 6007;
constexpr UINT kCategorieCodes = 6139;

// The byte positions the questionnaire's columns are bound to: the list
// names a cell by them.
constexpr int kCodeTexte = 0x08;
constexpr int kCodeReponse = 0x10;
constexpr int kCodeDate = 0x18;
constexpr int kCodeCommentaire = 0x24;

// The whole answer text of a question line as it would be stored.
CString TexteStocke(const CObjQuestion& q) { return TexteDeReponse(q.m_strReponse, q.m_date, q.m_strCommentaire); }

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivilPage3, CQLModulesPropertyPage)
    ON_WM_SHOWWINDOW()
    ON_MESSAGE(WMU_ENREGISTREMENT_LU, &CDlgModuleDEtatCivilPage3::OnWMUSEREnregistrementLu)
    ON_MESSAGE(WMU_QUESTIONNAIRE_LU, &CDlgModuleDEtatCivilPage3::OnWMUSERQuestionnaireLu)
    ON_MESSAGE(WMU_CLIC_LISTE, &CDlgModuleDEtatCivilPage3::OnWMUSERClicListe)
    ON_MESSAGE(WMU_EDITION_CELLULE, &CDlgModuleDEtatCivilPage3::OnWMUSEREditionCellule)
    ON_MESSAGE(WMU_CELLULE_EDITABLE, &CDlgModuleDEtatCivilPage3::OnWMUSERCelluleEditable)
    ON_MESSAGE(WMU_CELLULE_MODIFIEE, &CDlgModuleDEtatCivilPage3::OnWMUSERCelluleModifiee)
END_MESSAGE_MAP()

CDlgModuleDEtatCivilPage3::CDlgModuleDEtatCivilPage3() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE3)
{
    m_nPageDeFiche = 1;
    for (CQLListBoxMC* liste : {&m_listeContreIndications, &m_listeCodes, &m_listeQuestionnaire})
        liste->m_nOption = 1;
    // One column of labels behind the check of each check list.
    m_listeContreIndications.AjouterColonne(QLLoadString(kTitreContreIndications), 12, 8);
    m_listeContreIndications.FixeFormatDeCheck("I", 3, 4);
    m_listeCodes.AjouterColonne(QLLoadString(kTitreCodes), 12, 8);
    m_listeCodes.FixeFormatDeCheck("I", 3, 4);
    // The questionnaire's columns, each bound to the position that names its
    // cell to the list.
    const struct {
        int type;
        int code;
    } colonnes[] = {{12, kCodeTexte}, {12, kCodeReponse}, {13, kCodeDate}, {12, kCodeCommentaire}};
    // The titles are consecutive string resources, in the order of the array above: column 0 takes
    // 7250 and column 3 takes 7253. A column inserted here shifts the titles after it.
    for (int i = 0; i < 4; ++i) {
        const int c = m_listeQuestionnaire.AjouterColonne(QLLoadString(kTitresQuestionnaire + static_cast<UINT>(i)),
                                                          colonnes[i].type, 8);
        m_listeQuestionnaire.FixeChampColonne(c, colonnes[i].code, 0);
    }
}

CDlgModuleDEtatCivilPage3::~CDlgModuleDEtatCivilPage3() = default;

int CDlgModuleDEtatCivilPage3::Mode() const { return ModeDuModuleDeLaPage(*this); }

bool CDlgModuleDEtatCivilPage3::Droit(int niveau)
{
    return !TestDesDroitsApplique() || DroitDuModule(30, niveau, false);
}

void CDlgModuleDEtatCivilPage3::DoDataExchange(CDataExchange* pDX)
{
    // The controls are attached before the base class exchanges data, so whatever its exchange
    // triggers finds the lists and edits already bound to their windows.
    DDX_Control(pDX, IDC_TAILLE, m_editTaille);
    DDX_Control(pDX, IDC_POIDS, m_editPoids);
    DDX_Control(pDX, IDC_QUESTIONNAIRE, m_listeQuestionnaire);
    DDX_Control(pDX, IDC_CODES, m_listeCodes);
    DDX_Control(pDX, IDC_CONTRE_INDICATIONS, m_listeContreIndications);
    CQLModulesPropertyPage::DoDataExchange(pDX);
}

BOOL CDlgModuleDEtatCivilPage3::OnInitDialog()
{
    // While the flag is set AfficheLeContenu returns at once, so an exchange run by the base
    // class's initialisation fills nothing. The UpdateData call below does the real first display.
    m_bInitialisation = true;
    CQLModulesPropertyPage::OnInitDialog();
    m_bInitialisation = false;
    UpdateData(FALSE);
    ActiveLesControles(EnSaisie() ? TRUE : FALSE);
    // FALSE tells the dialog manager not to give the focus to the first control.
    return FALSE;
}

BOOL CDlgModuleDEtatCivilPage3::OnSetActive()
{
    // Returning FALSE refuses the activation, so a user without level 0 of the right cannot open
    // the page.
    if (!Droit(0))
        return FALSE;
    return CQLModulesPropertyPage::OnSetActive();
}

void CDlgModuleDEtatCivilPage3::CreationDesControles()
{
    // An all-zero record stands for "no assessment yet": SauveLeContenu and EcrireLeBilan both
    // read Numero == 0 that way. Clearing it first also keeps a previous patient's values out when
    // no record arrives.
    std::memset(&m_fiche, 0, sizeof m_fiche);
    const long patient = static_cast<long>(EnvoyerPrincipale(WMU_NUMERO_PATIENT_COURANT));
    // -1 means that no patient is current. Otherwise each assessment found is delivered to
    // OnWMUSEREnregistrementLu as a message.
    if (patient != -1)
        if (CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient())
            fiches->EnvoyerEnregistrementsPatient(static_cast<int>(patient), this, WMU_ENREGISTREMENT_LU,
                                                  static_cast<int>(FICHE_BILAN_MEDICAL));

    const struct {
        CQLListBoxMC& liste;
        const char* defaut;
    } listes[] = {{m_listeQuestionnaire, kDispositionQuestionnaire},
                  {m_listeCodes, kDispositionCheck},
                  {m_listeContreIndications, kDispositionCheck}};
    // The default layout is passed along with the section name; DestructionDesControles saves the
    // lists under that same section, so both must keep using kSection.
    for (const auto& l : listes) {
        l.liste.InitTitre(1, 1);
        l.liste.PositionneLeTitre();
        l.liste.RestaureLaListe(kSection, l.defaut);
    }
    // The label controls and their texts share one number, so renumbering the control means
    // renumbering the string too.
    SetDlgItemText(IDC_LIBELLE_POIDS, QLLoadString(IDC_LIBELLE_POIDS));
    SetDlgItemText(IDC_LIBELLE_TAILLE, QLLoadString(IDC_LIBELLE_TAILLE));
}

void CDlgModuleDEtatCivilPage3::DestructionDesControles()
{
    // A list whose window was never created has no layout to save and is skipped.
    for (CQLListBoxMC* liste : {&m_listeQuestionnaire, &m_listeContreIndications, &m_listeCodes})
        if (liste->m_hWnd)
            liste->SauveLaListe(kSection);
}

LRESULT CDlgModuleDEtatCivilPage3::OnWMUSEREnregistrementLu(WPARAM, LPARAM lParam)
{
    // Each assessment replaces the last one: the patient's latest stays.
    if (lParam)
        std::memcpy(&m_fiche, reinterpret_cast<const void*>(lParam), sizeof m_fiche);
    return 1;
}

// ---------------------------------------------------------------------------
// The two check lists

int CDlgModuleDEtatCivilPage3::NombreDeCoches(const CQLListBoxMC& liste)
{
    // Counts the checks as they stand in the list now, including the one just clicked, which the
    // limit test in OnWMUSERClicListe relies on.
    int n = 0;
    for (int i = 0; i < liste.GetCount(); ++i)
        n += liste.IsCaseCochee(i) ? 1 : 0;
    return n;
}

void CDlgModuleDEtatCivilPage3::RemplirDepuisCategorie(CQLListBoxMC& liste, UINT idCategorie, bool contreIndications,
                                                       int& nCoches)
{
    // Set before the early return, so the caller gets 0 and not an old count when the parameter
    // table is unavailable.
    nCoches = 0;
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    if (!parametres)
        return;
    CStringArray lignes;
    {
        // End of file and key not found are ordinary outcomes of reading a category to its end or
        // finding it empty. The inner block limits the guard's lifetime to this one read.
        CSilenceStatuts silence(parametres, BT_FIN_DE_FICHIER, BT_CLE_NON_TROUVEE);
        parametres->LireCategorie(SousChaine(QLLoadString(idCategorie), 0, '\t'), lignes);
    }
    // Outside entry the list shows just the patient's checked rows; in modes 2 and 3 it shows the
    // whole category so that rows can be added.
    const bool seulementCoches = !EnSaisie();
    const TBilanMedical& bilan = m_fiche.Bilan;
    for (INT_PTR i = 0; i < lignes.GetSize(); ++i) {
        // The code is the first tab field cut to four characters: a line starting with "ABCDE"
        // gives "ABCD". Lines without a code are skipped, since there would be nothing to store
        // for them.
        const CString code = SousChaine(lignes[i], 0, '\t').Left(4);
        const CString libelle = SousChaine(lignes[i], 1, '\t');
        if (code.IsEmpty())
            continue;
        const bool coche = contreIndications ? CodeStocke(bilan.ContreIndications, code)
                                             : CodeStocke(bilan.CodesMedicaux, code);
        if (seulementCoches && !coche)
            continue;
        nCoches += coche ? 1 : 0;
        const int n = contreIndications
                          ? liste.AjouteObjet(std::make_unique<CObjContreIndication>(libelle, code, CString(), coche))
                          : liste.AjouteObjet(std::make_unique<CObjCodeParam>(libelle, code, coche));
        // The row data holds the last accepted check state. OnWMUSERClicListe compares the visible
        // check with it, so a row filled without it would look freshly changed or unchanged by
        // mistake.
        if (n >= 0)
            liste.FixeDonneeLigne(n, coche ? 1 : 0);
    }
}

void CDlgModuleDEtatCivilPage3::RemplirListeContreIndications()
{
    if (!m_listeContreIndications.m_hWnd)
        return;
    m_listeContreIndications.ViderLaListe();
    CFileCabinet* cabinet = GetFileCabinet();
    // Remembered with the rows, because SauveLeContenu uses it to choose both the code taken from
    // each row and the field that receives them.
    m_bListeVidal = cabinet && cabinet->Cabinet().ModePrescription != 0;
    if (m_bListeVidal) {
        m_nContreIndicationsCochees = RemplirContreIndicationsVidal(m_listeContreIndications, m_fiche.Bilan, !EnSaisie());
    } else {
        RemplirDepuisCategorie(m_listeContreIndications, kCategorieContreIndications, true, m_nContreIndicationsCochees);
    }
    m_listeContreIndications.SetCurSel(0);
}

void CDlgModuleDEtatCivilPage3::RemplirListeCodes()
{
    if (!m_listeCodes.m_hWnd)
        return;
    m_listeCodes.ViderLaListe();
    RemplirDepuisCategorie(m_listeCodes, kCategorieCodes, false, m_nCodesCoches);
    m_listeCodes.SetCurSel(0);
}

bool CDlgModuleDEtatCivilPage3::PoidsEnLectureSeule() const
{
    // The weight edit's read-only style doubles as the page's "may be changed" state:
    // ActiveLesControles sets it and the click handler consults it. A missing control counts as
    // read-only.
    const CWnd* poids = GetDlgItem(IDC_POIDS);
    return !poids || (poids->GetStyle() & ES_READONLY) != 0;
}

LRESULT CDlgModuleDEtatCivilPage3::OnWMUSERClicListe(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(wParam);
    if (id != IDC_CONTRE_INDICATIONS && id != IDC_CODES)
        return 0;
    CQLListBoxMC& liste = id == IDC_CONTRE_INDICATIONS ? m_listeContreIndications : m_listeCodes;
    const int ligne = LOWORD(lParam);
    if (ligne < 0 || ligne >= liste.GetCount())
        return 0;
    // The list tells of every click on a row, also of one that did not turn
    // its check over: each row keeps the check the page last accepted.
    const BOOL accepte = liste.DonneeLigne(ligne) != 0 ? TRUE : FALSE;
    const BOOL coche = liste.IsCaseCochee(ligne);
    // Nothing was turned over, for instance when a click only selected the row, so neither rights
    // nor limits need testing.
    if (accepte == coche)
        return 1;
    // The list has already changed the check by the time this message arrives, so refusing means
    // putting the accepted state back.
    if ((Mode() == 3 && !Droit(2)) || PoidsEnLectureSeule()) {
        liste.CocheCase(ligne, accepte);
        return 0;
    }
    const int maximum = id == IDC_CONTRE_INDICATIONS ? kContreIndicationsMax : kCodesMedicauxMax;
    // The count already includes the new check, hence "greater than": with a limit of 10, the
    // tenth check passes and the eleventh is undone. Removing a check is never blocked by the
    // limit. The row data needs no change here, as it still says unchecked.
    if (coche && NombreDeCoches(liste) > maximum) {
        liste.CocheCase(ligne, FALSE);
        return 1;
    }
    liste.FixeDonneeLigne(ligne, coche ? 1 : 0);
    return 1;
}

// ---------------------------------------------------------------------------
// Showing and editing

void CDlgModuleDEtatCivilPage3::ActiveLesControles(BOOL bActive)
{
    if (!m_hWnd)
        return;
    // Mode 3 needs level 2 of the right as well as bActive; mode 2 is not held back by that right.
    const bool seule = !bActive || (Mode() == 3 && !Droit(2));
    LectureSeule(*this, IDC_POIDS, seule);
    LectureSeule(*this, IDC_TAILLE, seule);
}

void CDlgModuleDEtatCivilPage3::DesactiveLaSaisie()
{
    if (!m_hWnd)
        return;
    // The lists are rebuilt because their rows depend on the mode, so the module's mode must
    // already have changed when this is called. They are filled from m_fiche, which drops checks
    // that were clicked but not saved. ActiveLaSaisie follows the same rule.
    ActiveLesControles(FALSE);
    RemplirListeContreIndications();
    RemplirListeCodes();
}

void CDlgModuleDEtatCivilPage3::ActiveLaSaisie()
{
    if (!m_hWnd)
        return;
    ActiveLesControles(TRUE);
    RemplirListeContreIndications();
    RemplirListeCodes();
}

BOOL CDlgModuleDEtatCivilPage3::AfficheLeContenu(CDataExchange*)
{
    if (m_bInitialisation || !m_hWnd)
        return TRUE;
    RemplirListeContreIndications();
    RemplirListeCodes();
    AfficheQuestionnaire();
    // The edits take an unsigned value, so a negative stored measure is shown as 0 and not as a
    // huge number after the cast.
    m_editTaille.SetTaux(static_cast<std::uint32_t>(m_fiche.Bilan.Taille > 0 ? m_fiche.Bilan.Taille : 0));
    m_editPoids.SetTaux(static_cast<std::uint32_t>(m_fiche.Bilan.Poids > 0 ? m_fiche.Bilan.Poids : 0));
    UINT32 naissance = 0;
    // The date is copied as one 32-bit value so that a single comparison tells whether it is
    // entirely zero. In that case the age stays blank.
    std::memcpy(&naissance, &g_Patient.DateNaissance, sizeof naissance);
    CString age;
    if (naissance != 0)
        AgeDunPatient(naissance, age, 1);
    SetDlgItemText(IDC_AGE, age);
    return TRUE;
}

void CDlgModuleDEtatCivilPage3::SauveMesure(CDataExchange* pDX, int id, std::int32_t& valeur, const char* nom)
{
    CString texte;
    GetDlgItemText(id, texte);
    std::uint32_t lu = 0;
    // The parser yields an unsigned number while the record's field is signed, so values above
    // INT_MAX are refused before the cast could make them negative. Fail throws, which leaves
    // valeur untouched and ends the whole save.
    if (!CEditPourcent::LireTaux(texte, lu) || lu > static_cast<std::uint32_t>(INT_MAX)) {
        CString message;
        message.Format("%s : tapez un nombre, au plus deux décimales.", nom);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        pDX->PrepareEditCtrl(id);
        pDX->Fail();
    }
    valeur = static_cast<std::int32_t>(lu);
}

BOOL CDlgModuleDEtatCivilPage3::SauveLeContenu(CDataExchange* pDX)
{
    // An earlier preparation is dropped first: if this exchange returns early or fails,
    // EcrireLeBilan finds nothing to write and cannot store stale data.
    m_bilanAEcrire.reset();
    // A user who may not change the medical data writes none of it.
    if (!EnSaisie() || (Mode() == 3 && !Droit(2)))
        return TRUE;
    // Everything is checked before anything is kept: a refused field leaves
    // the page's assessment as it was.
    TFichePatient fiche = m_fiche;
    // The label names the field in the error message, with a fixed word when the resource is
    // empty. The pointer comes from a temporary CString that lives until the end of this full
    // statement, so SauveMesure may use it during the call but must not keep it.
    SauveMesure(pDX, IDC_TAILLE, fiche.Bilan.Taille, QLLoadString(IDC_LIBELLE_TAILLE).IsEmpty()
                                                         ? "Taille"
                                                         : static_cast<const char*>(QLLoadString(IDC_LIBELLE_TAILLE)));
    SauveMesure(pDX, IDC_POIDS, fiche.Bilan.Poids, QLLoadString(IDC_LIBELLE_POIDS).IsEmpty()
                                                       ? "Poids"
                                                       : static_cast<const char*>(QLLoadString(IDC_LIBELLE_POIDS)));
    // Only the number of answers is checked here. Lines numbered 0 and lines whose reply, date and
    // comment are all empty do not count. With two answers too many, the message asks for two to
    // be emptied and the save stops before anything is prepared.
    if (m_bListeRemplie) {
        int reponses = 0;
        for (int i = 0; i < m_listeQuestionnaire.GetCount(); ++i) {
            const auto* q = dynamic_cast<const CObjQuestion*>(m_listeQuestionnaire.ObjetLigne(i));
            if (q && q->m_nNumero != 0 && TexteStocke(*q) != "\t\t\t")
                ++reponses;
        }
        if (reponses > kReponsesMax) {
            CString message;
            message.Format("Le questionnaire ne garde que %d réponses : videz %d réponse(s) avant d'enregistrer.",
                           kReponsesMax, reponses - kReponsesMax);
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
            pDX->PrepareCtrl(IDC_QUESTIONNAIRE);
            pDX->Fail();
        }
    }

    // The rows say which field they belong to: a list filled before the
    // practice changed its prescription mode never empties the other field.
    const bool vidal = m_bListeVidal;
    // Codes are collected from the visible checks. The field that is not written keeps what was
    // copied from m_fiche.
    std::vector<CString> contreIndications;
    for (int i = 0; i < m_listeContreIndications.GetCount(); ++i) {
        const auto* ci = dynamic_cast<const CObjContreIndication*>(m_listeContreIndications.ObjetLigne(i));
        if (ci && m_listeContreIndications.IsCaseCochee(i))
            contreIndications.push_back(vidal ? ci->CodeVidal() : ci->Code());
    }
    if (vidal)
        EcrireCodes(fiche.Bilan.ContreIndicationsVidal, contreIndications);
    else
        EcrireCodes(fiche.Bilan.ContreIndications, contreIndications);
    std::vector<CString> codes;
    for (int i = 0; i < m_listeCodes.GetCount(); ++i) {
        const auto* c = dynamic_cast<const CObjCodeParam*>(m_listeCodes.ObjetLigne(i));
        if (c && m_listeCodes.IsCaseCochee(i))
            codes.push_back(c->Code());
    }
    EcrireCodes(fiche.Bilan.CodesMedicaux, codes);

    if (fiche.Numero == 0) {
        // A first assessment for this patient.
        CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
        const long numero = fiches ? DonneNumeroSuivant(fiches) : 0;
        if (numero <= 0) {
            AfxMessageBox("Le bilan médical ne peut pas être numéroté.", MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
        // NouveauBilanMedical builds a whole new record, so the values entered above are set aside
        // and put back into it. In mode 2 the record carries patient number 0.
        const TBilanMedical contenu = fiche.Bilan;
        fiche = NouveauBilanMedical(static_cast<std::uint32_t>(numero),
                                    Mode() == 3 ? static_cast<std::uint32_t>(g_Patient.Numero) : 0,
                                    static_cast<std::int32_t>(EnvoyerPrincipale(WMU_INDEX_PRATICIEN_COURANT)),
                                    static_cast<std::int32_t>(EnvoyerPrincipale(WMU_INDEX_UTILISATEUR_COURANT)));
        fiche.Bilan = contenu;
    }
    // In mode 2 the record is handed over through g_Preparations, since EcrireLeBilan acts in mode
    // 3 alone.
    if (Mode() == 2)
        g_Preparations.bilan = fiche;
    else
        m_bilanAEcrire = fiche;
    return TRUE;
}

void CDlgModuleDEtatCivilPage3::EcrireLeBilan()
{
    if (!m_bilanAEcrire || Mode() != 3)
        return;
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    // Thrown rather than returned, so the caller's save does not carry on as if the assessment had
    // been stored.
    if (!fiches)
        throw CBtrieveException(BT_FICHIER_NON_OUVERT, "FichesPatient", "bilan médical");
    TFichePatient fiche = *m_bilanAEcrire;
    // The assessment held for this workstation is let go however it ends.
    struct CTenu {
        CBtrieveFichesPatient* table;
        ~CTenu() { table->Unlock(); }
    } tenu{fiches};
    bool existe = false;
    // Looks for the record under the number that was read at the start, not the prepared one. The
    // read also locks the record and makes it the current one, which a Btrieve update requires. A
    // new assessment has m_fiche.Numero 0 and goes straight to the insert.
    if (m_fiche.Numero != 0) {
        CSilenceStatuts silence(fiches, BT_CLE_NON_TROUVEE);
        existe = fiches->GetEqual(0, static_cast<long>(m_fiche.Numero), BT_VERROU_ATTENTE) == BT_OK;
    }
    int statut;
    if (existe) {
        // The bytes this page does not know stay as they were read.
        statut = fiches->Update(fiche);
    } else {
        // Equal numbers mean the record was once read from the table: if m_fiche and fiche both
        // hold 57 and 57 is no longer found, a new number is drawn. If m_fiche holds 0 and fiche
        // 58, SauveLeContenu has just reserved 58 and it is used as it is.
        if (fiche.Numero == m_fiche.Numero && fiche.Numero != 0) {
            // Deleted meanwhile by another workstation: stored again anew.
            const long numero = DonneNumeroSuivant(fiches);
            if (numero <= 0)
                throw CBtrieveException(fiches->GetStatus(), fiches->GetTableName(), "numérotation");
            fiche.Numero = static_cast<std::uint32_t>(numero);
        }
        fiche.NumeroPatient = static_cast<std::uint32_t>(g_Patient.Numero);
        statut = fiches->Insert(fiche);
    }
    if (statut != BT_OK)
        throw CBtrieveException(statut, fiches->GetTableName(), "bilan médical");
    // Reached only after a successful write. Later displays and saves then start from the stored
    // record, and clearing the preparation prevents a second write.
    m_fiche = fiche;
    m_bilanAEcrire.reset();
}

void CDlgModuleDEtatCivilPage3::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CQLModulesPropertyPage::OnShowWindow(bShow, nStatus);
    // The parent window is being minimised, not the page left, so the action bar stays as it is.
    if (nStatus == SW_PARENTCLOSING)
        return;
    // The web help button is removed and added again after the print button, so the two are always
    // added in that order. When the page is hidden, or shown in another mode, the print button is
    // taken away.
    if (bShow && Mode() == 1) {
        EnvoyerPrincipale(WMU_SUPPRIMER_BOUTON_ACTION, ID_ACTION_AIDE_WEB);
        EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION);
        EnvoyerPrincipale(WMU_AJOUTER_BOUTON_ACTION, ID_ACTION_IMPRIMER);
        EnvoyerPrincipale(WMU_AJOUTER_BOUTON_ACTION, ID_ACTION_AIDE_WEB);
        EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION);
    } else {
        EnvoyerPrincipale(WMU_SUPPRIMER_BOUTON_ACTION, ID_ACTION_AIDE_WEB);
        EnvoyerPrincipale(WMU_SUPPRIMER_BOUTON_ACTION, ID_ACTION_IMPRIMER);
        EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION);
        EnvoyerPrincipale(WMU_AJOUTER_BOUTON_ACTION, ID_ACTION_AIDE_WEB);
        EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION);
    }
}
