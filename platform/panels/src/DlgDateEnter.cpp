/*
 * Builds a dialog template as raw bytes and runs a date-range dialog on it. The constructor has
 * Modele lay out the header and the wanted controls, and keeps the bytes in the object because the
 * dialog is created from them later. The base class drives DoDataExchange, once to show the dates
 * when the dialog opens and again to read them back on OK. Reading changes the day only: the time
 * of day a field was given survives the exchange.
 */
#include "DlgDateEnter.h"

#include <commctrl.h>

#include <cstring>
#include <string>

namespace {

// Appends the word in memory order, which is how the template reader expects it.
void AjouterMot(std::vector<BYTE>& modele, WORD mot)
{
    const BYTE* octets = reinterpret_cast<const BYTE*>(&mot);
    modele.insert(modele.end(), octets, octets + sizeof mot);
}

void AjouterDouble(std::vector<BYTE>& modele, DWORD valeur)
{
    AjouterMot(modele, LOWORD(valeur));
    AjouterMot(modele, HIWORD(valeur));
}

// A null text is written as an empty one. The count includes the terminator, so "OK" takes three
// words: O, K and 0. If the conversion fails, a lone terminator is still written and the fields
// after it keep their place.
void AjouterTexte(std::vector<BYTE>& modele, const char* texte)
{
    const int n = ::MultiByteToWideChar(CP_ACP, 0, texte ? texte : "", -1, nullptr, 0);
    std::wstring large(static_cast<size_t>(n > 0 ? n : 1), L'\0');
    if (n > 0)
        ::MultiByteToWideChar(CP_ACP, 0, texte ? texte : "", -1, large.data(), n);
    for (wchar_t c : large)
        AjouterMot(modele, static_cast<WORD>(c));
}

// Each control entry of a dialog template has to start on a DWORD boundary: a size of 50 is padded
// to 52.
void Aligner(std::vector<BYTE>& modele)
{
    while (modele.size() % 4)
        modele.push_back(0);
}

// One control of the template, by class name.
void AjouterControle(std::vector<BYTE>& modele, const char* classe, const char* texte, DWORD style, short x,
                     short y, short cx, short cy, WORD id)
{
    Aligner(modele);
    AjouterDouble(modele, style | WS_CHILD | WS_VISIBLE);
    AjouterDouble(modele, 0);
    AjouterMot(modele, static_cast<WORD>(x));
    AjouterMot(modele, static_cast<WORD>(y));
    AjouterMot(modele, static_cast<WORD>(cx));
    AjouterMot(modele, static_cast<WORD>(cy));
    AjouterMot(modele, id);
    AjouterTexte(modele, classe);
    AjouterTexte(modele, texte);
    AjouterMot(modele, 0); // no creation data
}

std::vector<BYTE> Modele(BOOL bAvecDebut, BOOL bAvecFin, const char* titre, const char* libelle)
{
    const bool avecLibelle = libelle && *libelle;
    const short haut = avecLibelle ? 18 : 6;
    // OK and Cancel are there in each case. The count must match the AjouterControle calls below,
    // 5 with a label and both fields, because the reader takes exactly that many entries.
    WORD nombre = 2;
    nombre = static_cast<WORD>(nombre + (avecLibelle ? 1 : 0) + (bAvecDebut ? 1 : 0) + (bAvecFin ? 1 : 0));

    std::vector<BYTE> modele;
    AjouterDouble(modele, DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
    AjouterDouble(modele, 0);
    AjouterMot(modele, nombre);
    AjouterMot(modele, 0);
    AjouterMot(modele, 0);
    AjouterMot(modele, 180);
    AjouterMot(modele, static_cast<WORD>(haut + 56));
    AjouterMot(modele, 0); // no menu
    AjouterMot(modele, 0); // the dialog class
    AjouterTexte(modele, titre);
    // DS_SETFONT in the style makes the reader expect this point size and the face name right
    // after the caption.
    AjouterMot(modele, 8);
    AjouterTexte(modele, "MS Shell Dlg");

    if (avecLibelle)
        AjouterControle(modele, "STATIC", libelle, SS_LEFT, 7, 6, 166, 10, CDlgDateEnter::IDC_LIBELLE_DATES);
    // DTS_SHOWNONE lets the user leave the start without a date; the end field does not offer
    // this.
    if (bAvecDebut)
        AjouterControle(modele, DATETIMEPICK_CLASSA, "", WS_TABSTOP | DTS_SHORTDATEFORMAT | DTS_SHOWNONE, 7, haut,
                        80, 14, CDlgDateEnter::IDC_DATE_DEBUT);
    if (bAvecFin)
        AjouterControle(modele, DATETIMEPICK_CLASSA, "", WS_TABSTOP | DTS_SHORTDATEFORMAT, 93, haut, 80, 14,
                        CDlgDateEnter::IDC_DATE_FIN);
    AjouterControle(modele, "BUTTON", "OK", WS_TABSTOP | BS_DEFPUSHBUTTON, 69, static_cast<short>(haut + 34), 50, 14,
                    IDOK);
    AjouterControle(modele, "BUTTON", "Annuler", WS_TABSTOP | BS_PUSHBUTTON, 123, static_cast<short>(haut + 34), 50,
                    14, IDCANCEL);
    return modele;
}

// A picker shows the date part; the time of the date given is kept.
void Montrer(CDateTimeCtrl& ctrl, const COleDateTime& date)
{
    if (ctrl.GetSafeHwnd())
        ctrl.SetTime(date);
}

// A field left out of the dialog has no window, and its date stays as the caller set it.
void Lire(const CDateTimeCtrl& ctrl, COleDateTime& date)
{
    if (!ctrl.GetSafeHwnd())
        return;
    COleDateTime lu;
    if (!ctrl.GetTime(lu))
        return;
    if (lu.GetStatus() != COleDateTime::valid) {
        date = lu;
        return;
    }
    // The day chosen with the time of day the field was given.
    const double jour = static_cast<double>(static_cast<long long>(lu.m_dt));
    // With 45000.75 given (18:00) and day 45010 picked, the result is 45010.75. A null or negative
    // previous date contributes no time, so the result is midnight.
    double heure = 0;
    if (date.GetStatus() == COleDateTime::valid && date.m_dt >= 0)
        heure = date.m_dt - static_cast<double>(static_cast<long long>(date.m_dt));
    date = COleDateTime(jour + heure);
}

} // namespace

CDlgDateEnter::CDlgDateEnter(BOOL bAvecDebut, BOOL bAvecFin, const char* titre, const char* libelle,
                             CWnd* pParentWnd)
    : CQLDialogBase(0, pParentWnd), m_modele(Modele(bAvecDebut, bAvecFin, titre, libelle))
{
    // The date picker's window class must be registered before the dialog is created, or its
    // controls could not be.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    ::InitCommonControlsEx(&classes);
    InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(m_modele.data()), pParentWnd);
    m_dateDebut.SetStatus(COleDateTime::null);
    m_dateFin = COleDateTime::GetCurrentTime();
}

CDlgDateEnter::~CDlgDateEnter() = default;

BOOL CDlgDateEnter::OnInitDialog()
{
    return CQLDialogBase::OnInitDialog();
}

void CDlgDateEnter::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    // The wrappers are attached before the dates are moved, as Montrer and Lire skip a control
    // without a window. The test keeps DDX_Control away from a field the template lacks.
    if (GetDlgItem(IDC_DATE_DEBUT))
        DDX_Control(pDX, IDC_DATE_DEBUT, m_ctrlDebut);
    if (GetDlgItem(IDC_DATE_FIN))
        DDX_Control(pDX, IDC_DATE_FIN, m_ctrlFin);
    if (pDX->m_bSaveAndValidate) {
        Lire(m_ctrlDebut, m_dateDebut);
        Lire(m_ctrlFin, m_dateFin);
    } else {
        Montrer(m_ctrlDebut, m_dateDebut);
        Montrer(m_ctrlFin, m_dateFin);
    }
}
