/*
 * Lets the user choose how a patient is reminded, and keeps "no reminder" and the four modes from
 * being chosen together. OnInitDialog sets the boxes from g_Patient, OnAucun and OnMode keep them
 * consistent while the user clicks, and OnOK writes the five bytes back. OnCancel can write too,
 * when the record has no choice yet. g_bFicheModifiee outlives the dialog and changes what a new
 * record, numbered -1, starts with.
 */
#include "DlgModeDeCommunication.h"

#include "EtatDuModule.h"
#include "common32.h"

std::uint8_t g_bFicheModifiee = 0;

namespace {

constexpr UINT kTitre = 10070;
constexpr UINT kEnTete = 10079;
// The boxes that IDC_AUCUN excludes; it is left out so that loops over this table never touch it.
constexpr int kModes[] = {CDlgModeDeCommunication::IDC_SMS, CDlgModeDeCommunication::IDC_EMAIL,
                          CDlgModeDeCommunication::IDC_COURRIER, CDlgModeDeCommunication::IDC_TELEPHONE};

// The record's byte of each box, in the order of the boxes.
std::uint8_t* Octets(TPatient& p, int id)
{
    // Null for an id outside the five. The callers dereference the result without a test, so they
    // must pass these ids only.
    switch (id) {
    case CDlgModeDeCommunication::IDC_AUCUN: return &p.RappelAucun;
    case CDlgModeDeCommunication::IDC_SMS: return &p.RappelSMS;
    case CDlgModeDeCommunication::IDC_EMAIL: return &p.RappelEmail;
    case CDlgModeDeCommunication::IDC_COURRIER: return &p.RappelCourrier;
    case CDlgModeDeCommunication::IDC_TELEPHONE: return &p.RappelTelephone;
    default: return nullptr;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgModeDeCommunication, CQLDialogBase)
    ON_BN_CLICKED(IDC_AUCUN, &CDlgModeDeCommunication::OnAucun)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SMS, IDC_TELEPHONE, &CDlgModeDeCommunication::OnMode)
END_MESSAGE_MAP()

CDlgModeDeCommunication::CDlgModeDeCommunication(CWnd* pParent) : CQLDialogBase(IDD_MODE_DE_COMMUNICATION, pParent) {}

CDlgModeDeCommunication::~CDlgModeDeCommunication() = default;

void CDlgModeDeCommunication::ActiverLesModes(bool actifs)
{
    for (int id : kModes)
        if (CWnd* c = GetDlgItem(id))
            c->EnableWindow(actifs ? TRUE : FALSE);
}

BOOL CDlgModeDeCommunication::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    SetDlgItemText(IDC_AUCUN, QLLoadString(IDC_AUCUN));
    for (int id : kModes)
        SetDlgItemText(id, QLLoadString(kEnTete) + " " + QLLoadString(static_cast<UINT>(id)));
    SetWindowText(QLLoadString(kTitre));
    // Opened without an owner: over the program's window.
    CenterWindow(AfxGetMainWnd());

    const TPatient& p = g_Patient;
    const bool aucunMode = !p.RappelSMS && !p.RappelEmail && !p.RappelCourrier && !p.RappelTelephone;
    const bool nouveau = p.Numero == -1;
    if (nouveau && !g_bFicheModifiee) {
        for (int id : kModes)
            CheckDlgButton(id, BST_CHECKED);
    } else if (p.RappelAucun) {
        CheckDlgButton(IDC_AUCUN, BST_CHECKED);
        ActiverLesModes(false);
    } else if (aucunMode && !nouveau) {
        // A record that never chose counts as every mode.
        for (int id : kModes)
            CheckDlgButton(id, BST_CHECKED);
    } else {
        // Octets hands out writable pointers and needs a non-const record; the copy keeps this
        // display from altering g_Patient.
        TPatient copie = p;
        for (int id : kModes)
            CheckDlgButton(id, *Octets(copie, id) ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void CDlgModeDeCommunication::OnAucun()
{
    if (IsDlgButtonChecked(IDC_AUCUN) == BST_CHECKED) {
        for (int id : kModes)
            CheckDlgButton(id, BST_UNCHECKED);
        // Disabled as well as cleared: the user must uncheck "none" before a mode can be chosen.
        ActiverLesModes(false);
    } else {
        ActiverLesModes(true);
    }
}

void CDlgModeDeCommunication::OnMode(UINT)
{
    CheckDlgButton(IDC_AUCUN, BST_UNCHECKED);
}

void CDlgModeDeCommunication::OnOK()
{
    bool unCoche = false;
    for (int id = IDC_AUCUN; id <= IDC_TELEPHONE; ++id)
        unCoche = unCoche || IsDlgButtonChecked(id) == BST_CHECKED;
    // The patient is reached one way at least, or not at all: the dialog
    // waits for a choice.
    if (!unCoche)
        return;
    g_bFicheModifiee = 1;
    // Relies on the five ids following each other from IDC_AUCUN to IDC_TELEPHONE. A new box needs
    // an id in that range and a case in Octets, or the null pointer is written through.
    for (int id = IDC_AUCUN; id <= IDC_TELEPHONE; ++id)
        *Octets(g_Patient, id) = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}

void CDlgModeDeCommunication::OnCancel()
{
    TPatient& p = g_Patient;
    const bool aucunOctet = !p.RappelAucun && !p.RappelSMS && !p.RappelEmail && !p.RappelCourrier && !p.RappelTelephone;
    // A new record gets all four modes as long as no dialog was confirmed. A stored record whose
    // five bytes are all 0 gets letter and telephone, and a record that already holds a choice is
    // left as it is.
    if (p.Numero == -1 && !g_bFicheModifiee) {
        p.RappelSMS = p.RappelEmail = p.RappelCourrier = p.RappelTelephone = 1;
    } else if (p.Numero != -1 && aucunOctet) {
        p.RappelCourrier = p.RappelTelephone = 1;
    }
    EndDialog(IDCANCEL);
}
