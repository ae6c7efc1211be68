#pragma once
// The shape that the twelve program link dialogs share: the values of one
// settings section exchanged with edits (texts, a whole number or a radio
// group), a title and labels from the strings of their ids, the browse
// buttons for a file or a folder, and OK that saves and tells the main
// window. Each program's dialog gives its own template, section and table.

#include <initializer_list>
#include <vector>

#include "afx.h"
#include "QLDialogBase.h"
#include "common32_statics.h"

// One setting of a program's section and the control that shows it.
struct ValeurDeLiaison {
    enum class Forme { Texte, Nombre, Radio };
    Forme forme;
    int idControle;      // the edit, or the first radio button of the group
    const char* cle;
    CString defautTexte;
    int defautNombre;

    static ValeurDeLiaison Texte(int id, const char* cle, const CString& defaut)
    {
        return {Forme::Texte, id, cle, defaut, 0};
    }
    static ValeurDeLiaison Nombre(int id, const char* cle, int defaut) { return {Forme::Nombre, id, cle, "", defaut}; }
    static ValeurDeLiaison Radio(int id, const char* cle, int defaut) { return {Forme::Radio, id, cle, "", defaut}; }
};

class CDlgParamLiaisonProgramme : public CQLDialogBase {
protected:
    // libelles: the controls whose caption is the string of their own id.
    CDlgParamLiaisonProgramme(UINT nIDTemplate, std::initializer_list<UINT> libelles, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Reads every value of the section, exchanges them with their controls
    // and, when saving, writes them all back in the table's order. A value
    // that its control refuses stops the exchange before anything is written.
    static void EchangerValeurs(CDataExchange* pDX, const char* section, const std::vector<ValeurDeLiaison>& valeurs);

    // The file-open dialog on the edit's text with a filter of the form
    // "Programmes (*.exe)|*.exe||"; the chosen full path replaces the text.
    void ParcourirFichier(int idEdit, const char* filtre);
    // The folder picker, titled with the label's caption, on the edit's text;
    // the folder is put into the edit as the picker gives it.
    void ParcourirRepertoire(int idEdit, int idLibelle);
    // The same for a field that keeps its folder with a trailing backslash:
    // the picker opens on the folder without it, the lower-case label as
    // title, and the chosen folder gets its backslash back.
    void ParcourirRepertoireTermine(int idEdit, int idLibelle);

    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

    CWndStatic m_Image;

private:
    CString TexteDe(int id) const;

    std::vector<UINT> m_libelles;
};
