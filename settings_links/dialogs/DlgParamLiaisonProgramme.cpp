/*
 * Runs a program's link settings dialog from what the derived class hands it: a template, label
 * ids and a table of values. The derived DoDataExchange calls the one here, then EchangerValeurs
 * with its table, so UpdateData(FALSE) fills the controls and UpdateData(TRUE) stores what they
 * hold. The browse helpers touch only the edits. Nothing reaches the settings until OnOK, which
 * stores the values before it closes the dialog and announces the change.
 */
#include "DlgParamLiaisonProgramme.h"

#include "common32.h"
#include "dialogue_liaison.h"

BEGIN_MESSAGE_MAP(CDlgParamLiaisonProgramme, CQLDialogBase)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDlgParamLiaisonProgramme::CDlgParamLiaisonProgramme(UINT nIDTemplate, std::initializer_list<UINT> libelles,
                                                     CWnd* pParent)
    : CQLDialogBase(nIDTemplate, pParent), m_libelles(libelles)
{
    m_nEtat2 = STYLE_DIALOGUE_PARAMETRES;
    m_Image.SetIdBitmap(IDB_IMAGE_LIAISON);
}

void CDlgParamLiaisonProgramme::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGE_LIAISON, m_Image);
}

void CDlgParamLiaisonProgramme::EchangerValeurs(CDataExchange* pDX, const char* section,
                                                const std::vector<ValeurDeLiaison>& valeurs)
{
    // Both vectors have one slot per table row, so index i names the same setting in all three
    // passes; only the slot that matches the row's form is used.
    std::vector<CString> textes(valeurs.size());
    std::vector<int> nombres(valeurs.size());
    for (size_t i = 0; i < valeurs.size(); ++i) {
        const ValeurDeLiaison& v = valeurs[i];
        if (v.forme == ValeurDeLiaison::Forme::Texte)
            textes[i] = LireApplicationIni(section, v.cle, v.defautTexte);
        else
            nombres[i] = LireApplicationIni(section, v.cle, v.defautNombre);
    }
    // On saving, a number edit that holds letters makes DDX_Text throw out of this function, so
    // the write loop below is not reached. Radio values are zero-based places in the group: 0 is
    // the button idControle itself, and -1 means that none is checked.
    for (size_t i = 0; i < valeurs.size(); ++i) {
        const ValeurDeLiaison& v = valeurs[i];
        switch (v.forme) {
        case ValeurDeLiaison::Forme::Texte: DDX_Text(pDX, v.idControle, textes[i]); break;
        case ValeurDeLiaison::Forme::Nombre: DDX_Text(pDX, v.idControle, nombres[i]); break;
        case ValeurDeLiaison::Forme::Radio: DDX_Radio(pDX, v.idControle, nombres[i]); break;
        }
    }
    if (!pDX->m_bSaveAndValidate)
        return;
    for (size_t i = 0; i < valeurs.size(); ++i) {
        const ValeurDeLiaison& v = valeurs[i];
        if (v.forme == ValeurDeLiaison::Forme::Texte)
            EcrireApplicationIni(section, v.cle, textes[i].GetString());
        else
            EcrireApplicationIni(section, v.cle, nombres[i]);
    }
}

BOOL CDlgParamLiaisonProgramme::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    // The title's string has the template's number, so a renumbered template needs its string
    // renumbered too.
    SetWindowText(QLLoadString(GetTemplateID()));
    for (UINT id : m_libelles)
        SetDlgItemText(static_cast<int>(id), QLLoadString(id));
    return TRUE;
}

void CDlgParamLiaisonProgramme::OnOK()
{
    // The change is announced only once the values are stored: a value that
    // the exchange refused leaves the dialog open on its field.
    if (!UpdateData(TRUE))
        return;
    CopieDeDonneesSurOK();
    EndDialog(IDOK);
    PosteParametresLiaisonsModifies();
}

CString CDlgParamLiaisonProgramme::TexteDe(int id) const
{
    CString texte;
    // A missing control gives an empty text.
    if (CWnd* controle = GetDlgItem(id))
        controle->GetWindowText(texte);
    return texte;
}

void CDlgParamLiaisonProgramme::ParcourirFichier(int idEdit, const char* filtre)
{
    const CString actuel = TexteDe(idEdit);
    CFileDialog dialogue(TRUE, nullptr, actuel,
                         OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST, filtre, this);
    if (dialogue.DoModal() == IDOK)
        SetDlgItemText(idEdit, dialogue.GetPathName());
}

void CDlgParamLiaisonProgramme::ParcourirRepertoire(int idEdit, int idLibelle)
{
    CDirDialog dialogue(this);
    dialogue.m_strTitre = TexteDe(idLibelle);
    dialogue.m_strCheminCourant = TexteDe(idEdit);
    if (dialogue.DoBrowse() == 1)
        SetDlgItemText(idEdit, dialogue.m_strCheminCourant);
}

void CDlgParamLiaisonProgramme::ParcourirRepertoireTermine(int idEdit, int idLibelle)
{
    CDirDialog dialogue(this);
    CString titre = TexteDe(idLibelle);
    titre.MakeLower();
    dialogue.m_strTitre = titre;
    // Only the field's own trailing backslash goes: a folder typed without
    // one keeps its last letter.
    CString initial = TexteDe(idEdit);
    if (initial.Right(1) == "\\")
        initial = initial.Left(initial.GetLength() - 1);
    dialogue.m_strCheminCourant = initial;
    if (dialogue.DoBrowse() == 1) {
        CString choisi = dialogue.m_strCheminCourant;
        SetDlgItemText(idEdit, AddBackSlash(choisi));
    }
}

void CDlgParamLiaisonProgramme::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Missing draw data, or a control that DessineBoutonDeValidation does not draw, goes to the
    // base class.
    if (!lpDrawItemStruct || !DessineBoutonDeValidation(nIDCtl, *lpDrawItemStruct))
        CQLDialogBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
