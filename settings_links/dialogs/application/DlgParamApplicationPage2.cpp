/*
 * Edits eleven colours and two options, and restores three groups of colours to their defaults.
 * The table kCouleurs drives it all: position i names the button, the storage place and the
 * starting value of m_Couleurs[i]. The constructor reads the colours, OnInitDialog reads the
 * options and shows both, and OnOk takes the controls back and writes the page. A reset replaces
 * one run of positions and writes the whole page at once, without waiting for OK.
 */
#include "DlgParamApplicationPage2.h"

#include <iterator>

#include "common32.h"
#include "droit_parametres.h"

namespace {

constexpr UINT IDD_PAGE_COULEURS = 30174;
constexpr UINT IDC_TOOLTIP = 30295;
constexpr UINT IDC_IMPRESSION_AVEC_COULEUR = 30397;
constexpr UINT IDC_DEFAUT_INTERFACE = 30330;
constexpr UINT IDC_DEFAUT_FICHE_ACTES = 30335;
constexpr UINT IDC_DEFAUT_ORDONNANCE = 30340;
constexpr UINT kTexteDroitRefuse = 30750;
constexpr UINT kQuestionParDefaut = 30336;

constexpr char kSectionInterface[] = "Propriétés\\Interface";
constexpr char kSectionFicheActes[] = "Propriétés\\Modules\\Fiche d'Actes";
constexpr char kSectionOrdonnance[] = "Propriétés\\Modules\\Ordonnance";
constexpr char kSectionListes[] = "Propriétés\\CQLListBoxMC";

constexpr COLORREF kGrisPlan = RGB(192, 192, 192);
constexpr COLORREF kGencive = RGB(255, 132, 132);
constexpr COLORREF kContreIndication = RGB(255, 0, 0);

// One colour of the page: its button, where it is stored, and where it comes
// from when the page is built (a function of the common library, or the store
// with a default).
struct TCouleurDePage {
    UINT idBouton;
    const char* section;
    const char* cle;
    // When this is set it gives the starting colour and defaut is not used; when it is null the
    // colour is read from section and cle, with defaut for a missing value.
    COLORREF (*initiale)();
    COLORREF defaut;
};

// The order of the table is the order of writing.
constexpr TCouleurDePage kCouleurs[] = {
    {30320, kSectionInterface, "CouleurChampActif", &DonneCouleurDeFondEditActif, 0},
    {30321, kSectionInterface, "CouleurChampInactif", &DonneCouleurDeFondEditInactif, 0},
    {30322, kSectionInterface, "CouleurChampCourant", &DonneCouleurDeFondEditCourant, 0},
    {30331, kSectionFicheActes, "CouleurFondPlanInitial", nullptr, kGrisPlan},
    {30332, kSectionFicheActes, "CouleurFondPlanActuel", nullptr, kGrisPlan},
    {30333, kSectionFicheActes, "CouleurFondPlanTraitement", nullptr, kGrisPlan},
    {30334, kSectionFicheActes, "CouleurGencive", nullptr, kGencive},
    {30341, kSectionOrdonnance, "CouleurContreIndication", nullptr, kContreIndication},
    {30401, kSectionListes, "FrgColor1", nullptr, RGB(255, 255, 255)},
    {30402, kSectionListes, "FrgColor2", nullptr, RGB(255, 255, 0)},
    {30403, kSectionListes, "BkgColor", nullptr, RGB(255, 255, 255)},
};
// m_Boutons and m_Couleurs have kNombreCouleurs places and are indexed by table position, so a row
// added without raising that count stops the build here.
static_assert(std::size(kCouleurs) == CDlgParamApplicationPage2::kNombreCouleurs);

// Positions in the table of the groups that the three resets restore.
constexpr std::size_t kPremiereInterface = 0;
// These positions follow the table by hand: rows 0 to 2 are the interface, 3 to 6 the chart, 7 the
// prescription. Rows 8 to 10, the list colours, belong to no reset. Inserting or moving a row
// means changing these numbers too.
constexpr std::size_t kPremiereFicheActes = 3;
constexpr std::size_t kPremiereOrdonnance = 7;

// Controls captioned with their own string, and the plan buttons captioned
// with the second line of another one.
constexpr UINT kLegendesPropres[] = {30320, 30321, 30322, 30337, 30330, 30338, 30334, 30335, 30339,
                                     30341, 30340, 30400, 30401, 30402, 30403, 30295, 30397};
// The button and the string have different numbers here, unlike in kLegendesPropres, where one
// number serves for both.
constexpr struct {
    UINT idBouton;
    UINT idTexte;
} kLegendesPlans[] = {{30331, 9015}, {30332, 9016}, {30333, 9017}};

constexpr UINT kBoutonsDefaut[] = {IDC_DEFAUT_INTERFACE, IDC_DEFAUT_FICHE_ACTES, IDC_DEFAUT_ORDONNANCE};

} // namespace

// The suite's page base has no run-time class record of its own.
IMPLEMENT_DYNCREATE(CDlgParamApplicationPage2, CPropertyPage)

BEGIN_MESSAGE_MAP(CDlgParamApplicationPage2, CQLPropertyPage)
    ON_BN_CLICKED(IDC_DEFAUT_INTERFACE, &CDlgParamApplicationPage2::OnCouleursInterfaceParDefaut)
    ON_BN_CLICKED(IDC_DEFAUT_FICHE_ACTES, &CDlgParamApplicationPage2::OnCouleursFicheDActesParDefaut)
    ON_BN_CLICKED(IDC_DEFAUT_ORDONNANCE, &CDlgParamApplicationPage2::OnCouleurOrdonnanceParDefaut)
END_MESSAGE_MAP()

CDlgParamApplicationPage2::CDlgParamApplicationPage2() : CQLPropertyPage(IDD_PAGE_COULEURS)
{
    for (std::size_t i = 0; i < kNombreCouleurs; ++i) {
        const TCouleurDePage& c = kCouleurs[i];
        // The store holds plain integers. A COLORREF made by RGB uses only the low 24 bits, so the
        // casts in both directions lose nothing: RGB(255, 132, 132) is 0x008484FF, stored as
        // 8684799.
        m_Couleurs[i] = c.initiale ? c.initiale()
                                   : static_cast<COLORREF>(LireApplicationIni(c.section, c.cle,
                                                                               static_cast<int>(c.defaut)));
    }
}

void CDlgParamApplicationPage2::DoDataExchange(CDataExchange* pDX)
{
    CQLPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(IDC_TOOLTIP), m_ToolTip);
    DDX_Control(pDX, static_cast<int>(IDC_IMPRESSION_AVEC_COULEUR), m_ImpressionAvecCouleur);
    // Two passes over the same table: the first attaches each button to its object, the second
    // moves the colours between the buttons and m_Couleurs.
    for (std::size_t i = 0; i < kNombreCouleurs; ++i)
        DDX_Control(pDX, static_cast<int>(kCouleurs[i].idBouton), m_Boutons[i]);
    for (std::size_t i = 0; i < kNombreCouleurs; ++i)
        DDX_BtnCouleur(pDX, static_cast<int>(kCouleurs[i].idBouton), m_Couleurs[i]);
    DDX_Check(pDX, static_cast<int>(IDC_TOOLTIP), m_bToolTip);
    DDX_Check(pDX, static_cast<int>(IDC_IMPRESSION_AVEC_COULEUR), m_bImpressionAvecCouleur);
}

BOOL CDlgParamApplicationPage2::OnInitDialog()
{
    // The two options as stored when the page opens; the page keeps its own
    // values afterwards, so that a reset does not take back a box the user
    // has just changed.
    m_bToolTip = LireApplicationIni(kSectionListes, "ToolTip", 1) ? 1 : 0;
    m_bImpressionAvecCouleur = LireApplicationIni(kSectionListes, "ImpressionAvecCouleur", 1) ? 1 : 0;
    // The options have to be in their members before this call, which brings the first transfer to
    // the controls; the colours have been there since the constructor.
    CQLPropertyPage::OnInitDialog();

    for (UINT id : kLegendesPropres)
        SetDlgItemText(static_cast<int>(id), QLLoadString(id));
    // Index 1 counts from 0, so it picks the text after the first line break of the string.
    for (const auto& plan : kLegendesPlans)
        SetDlgItemText(static_cast<int>(plan.idBouton), SousChaine(QLLoadString(plan.idTexte), 1, '\n'));

    // Without the right at level 2 everything that could change a value is disabled, while the
    // colours and options stay visible.
    if (!DroitParametresApplication(2)) {
        for (UINT id : kBoutonsDefaut)
            if (CWnd* bouton = GetDlgItem(static_cast<int>(id)))
                bouton->EnableWindow(FALSE);
        m_ToolTip.EnableWindow(FALSE);
        m_ImpressionAvecCouleur.EnableWindow(FALSE);
        for (CQLCouleurButton& bouton : m_Boutons)
            bouton.EnableWindow(FALSE);
    }
    return TRUE;
}

void CDlgParamApplicationPage2::OnOk()
{
    // A page that was never opened has no window and nothing to save; its stored values are left
    // alone.
    if (!m_hWnd || !UpdateData(TRUE))
        return;
    Enregistrer();
}

void CDlgParamApplicationPage2::Enregistrer() const
{
    // Writes from the members, not from the controls, so a caller must have run UpdateData(TRUE)
    // or set the members first, as OnOk and RemettreParDefaut do.
    for (std::size_t i = 0; i < kNombreCouleurs; ++i)
        EcrireApplicationIni(kCouleurs[i].section, kCouleurs[i].cle, static_cast<int>(m_Couleurs[i]));
    EcrireApplicationIni(kSectionListes, "ToolTip", m_bToolTip ? 1 : 0);
    EcrireApplicationIni(kSectionListes, "ImpressionAvecCouleur", m_bImpressionAvecCouleur ? 1 : 0);
}

template <std::size_t N>
void CDlgParamApplicationPage2::RemettreParDefaut(std::size_t premiere, const std::array<COLORREF, N>& valeurs)
{
    // The right is asked again here although OnInitDialog disables the three buttons, so the reset
    // does not depend on the state of a control.
    if (!DroitParametresApplication(2)) {
        AfxMessageBox(QLLoadString(kTexteDroitRefuse), MB_OK);
        return;
    }
    if (AfxMessageBox(QLLoadString(kQuestionParDefaut), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // What the page shows now, the user's unsaved changes included, is what
    // gets written beside the restored colours.
    if (!UpdateData(TRUE))
        return;
    // The chart's reset has premiere = 3 and four values, so it fills positions 3 to 6. The second
    // condition keeps a run that is too long from going past the end of m_Couleurs.
    for (std::size_t i = 0; i < N && premiere + i < kNombreCouleurs; ++i)
        m_Couleurs[premiere + i] = valeurs[i];
    // The restored colours go back to the buttons before saving, so a later OK reads the same
    // values from them. Since the page is written here, cancelling the dialog afterwards does not
    // undo the reset.
    UpdateData(FALSE);
    Enregistrer();
}

void CDlgParamApplicationPage2::OnCouleursInterfaceParDefaut()
{
    // The values must follow the order of rows 0 to 2: active, inactive, current. They are looked
    // up before RemettreParDefaut checks the right and asks its question.
    RemettreParDefaut(kPremiereInterface, std::array<COLORREF, 3>{
                                              DonneCouleurDuLogiciel("COLOR_INTERFACE_DEFAULTACTIVE"),
                                              DonneCouleurDuLogiciel("COLOR_INTERFACE_DEFAULTINACTIVE"),
                                              DonneCouleurDuLogiciel("COLOR_INTERFACE_DEFAULTCURRENT"),
                                          });
}

void CDlgParamApplicationPage2::OnCouleursFicheDActesParDefaut()
{
    // The same constants as the defaults in the table, so a reset gives the colours that a store
    // without these keys would give.
    RemettreParDefaut(kPremiereFicheActes, std::array<COLORREF, 4>{kGrisPlan, kGrisPlan, kGrisPlan, kGencive});
}

void CDlgParamApplicationPage2::OnCouleurOrdonnanceParDefaut()
{
    RemettreParDefaut(kPremiereOrdonnance, std::array<COLORREF, 1>{kContreIndication});
}
