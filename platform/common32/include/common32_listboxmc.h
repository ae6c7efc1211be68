#pragma once
// CQLListBoxMC: the suite's multi-column list. Columns have a title, a
// format and a right edge in percent of the list's width; a row is a line of
// tab-separated texts, a record read by the byte positions of its columns, or
// an object that the list owns and asks for its texts. The layout (column
// order and edges) is kept in the settings store as
// "0;1;<columns>;<column>,<edge>;..." under the list's own key. A click on a
// row sends the owner WMU_CLIC_LISTE (control id, row).
//
// In-place editing of a cell (a click on a cell, outside the check cell):
//   1. the list sends the owner WMU_EDITION_CELLULE (wParam control id,
//      lParam MAKELPARAM(row, column)); the owner answers 1 when it handled
//      the click, and may then call InitChampDEdition for that cell;
//   2. InitChampDEdition asks the owner WMU_CELLULE_EDITABLE (wParam control
//      id, lParam a TCelluleMC*); only a nonzero answer opens the edit over
//      the cell;
//   3. Enter, Tab or the edit losing the focus ends the editing; Escape
//      cancels it. A text that differs from the cell's is first offered to
//      the owner with WMU_CELLULE_MODIFIEE (wParam control id, lParam a
//      TCelluleMC* with the new text); the answer CELLULE_REFUSEE keeps the
//      old text (the owner shows its own message), any other answer (0 when
//      the owner does not handle it) writes the text into the row: a text
//      row's field, a record row's bytes of the column (within its length),
//      or the row object's FixeTexteColonne.

#include <memory>
#include <vector>

#include "afx.h"

// The list's description of one cell, handed to the owner through lParam of
// WMU_CELLULE_EDITABLE and WMU_CELLULE_MODIFIEE; valid during the message only.
struct TCelluleMC {
    int nLigne = -1;         // the row, -1 for none
    int nColonne = -1;       // the column, by its index in the default order
    int nCode = -1;          // the byte position the column is bound to, -1 for none
    int nLongueur = 0;       // the bound field's length in bytes, 0 when not given
    int nTypeDeChamps = 0;   // the column's display kind (its first format value)
    BOOL bEditable = FALSE;  // the row can take a text in that cell
    const char* ancienTexte = "";      // the cell's text
    const char* nouveauTexte = nullptr; // WMU_CELLULE_MODIFIEE: the text typed
};
// The owner's answer to WMU_CELLULE_MODIFIEE that refuses the new text.
constexpr LRESULT CELLULE_REFUSEE = 1;

// A row object of a list (the CObj... classes): the list owns it.
class CObjLigneMC {
public:
    virtual ~CObjLigneMC() = default;
    virtual CString TexteColonne(int nColonne) const = 0;
    // In-place editing: whether the column's text can be set, and setting it
    // (FALSE: the object refuses that text and keeps its own).
    virtual BOOL ColonneModifiable(int /*nColonne*/) const { return FALSE; }
    virtual BOOL FixeTexteColonne(int /*nColonne*/, const CString& /*texte*/) { return FALSE; }
    // The row's own check state for a list with a check cell: -1 when the
    // object keeps none (the list keeps it then), else 0 or 1.
    virtual int EtatCoche() const { return -1; }
    virtual void FixeEtatCoche(BOOL) {}
    // The colour a cell of a colour column is drawn on (see
    // CQLListBoxMC::TYPE_COULEUR); CLR_INVALID keeps the list's own colours.
    virtual COLORREF CouleurColonne(int /*nColonne*/) const { return CLR_INVALID; }
};

class CQLListBoxMC : public CListBox {
public:
    // How a column's bytes in a record read as a text.
    enum EFormat : int {
        FORMAT_TEXTE = 0,   // char[n], ended by a zero byte
        FORMAT_ENTIER = 1,  // 32-bit signed integer
        FORMAT_DATE = 2,    // whole days of the OLE scale, "dd/mm/yyyy"; 0 = empty
    };

    CQLListBoxMC();
    ~CQLListBoxMC() override;

    // Columns, in their default order: a title, two width values of the
    // column descriptor and, for rows read from records, the byte position,
    // length and format of the field. Answers the column's index.
    int AjouterColonne(const char* titre, int nValeur1, int nValeur2, int nOffset = -1, int nLongueur = 0,
                       EFormat format = FORMAT_TEXTE);
    int GetNombreColonnes() const { return static_cast<int>(m_colonnes.size()); }
    CString TitreColonne(int nColonne) const;

    // Titles: shown above the list (bAvecTitre) in a header made by
    // PositionneLeTitre, which also sets the columns' positions.
    void InitTitre(int bAvecTitre, int bTitreCliquable);
    void PositionneLeTitre();

    // Layouts. RestaureLaListe reads the list's layout from that section
    // (the default when none is stored or the stored one does not fit the
    // columns) and applies it; SauveLaListe writes the current one.
    BOOL RestaureLaListe(const char* section, const char* defaut);
    BOOL SauveLaListe(const char* section) const;
    // The current layout as stored; FALSE for a text that does not fit.
    CString DonneDisposition() const;
    BOOL AppliqueDisposition(const char* disposition);
    // The columns in the order shown, with their right edges in percent.
    const std::vector<int>& OrdreDesColonnes() const { return m_ordre; }
    const std::vector<int>& BordsDesColonnes() const { return m_bords; }

    // Rows. Each answers the row's index (LB_ERR when it could not be added).
    int AjouteLigne(const char* texte);
    int AjouteEnregistrement(const void* enregistrement, int nTaille);
    int AjouteObjet(std::unique_ptr<CObjLigneMC> objet);
    // A cell's text, by column index in the default order.
    CString TexteCellule(int nLigne, int nColonne) const;
    // The row's object, nullptr for a text or record row.
    CObjLigneMC* ObjetLigne(int nLigne) const;
    // Empties the list and frees its row objects.
    void ViderLaListe();

    // Columns set up by number: nColonnes untitled columns, the first
    // nColonnesAffichees of them shown and sharing the width until a layout
    // is applied. AlloueArray empties the rows and shows every column evenly.
    void InitListe(int nColonnes, int nColonnesAffichees);
    void AlloueArray();
    void FixeTitreColonne(int nColonne, const char* titre);
    void FixeFormatColonne(int nColonne, int nValeur1, int nValeur2);

    // A check cell in front of the columns of an owner-drawn list: the type
    // ("A": a square box), the margin around the box and the box's inner
    // size, in pixels; for the type "I" the two values are the display kind
    // and the byte position of the check (below). A click in the cell or the space bar on the selected
    // row turns the check over and tells the owner with WMU_CLIC_LISTE.
    void FixeFormatDeCheck(const char* type, int nMarge, int nTaille);
    BOOL AvecCaseACocher() const { return m_bCaseACocher; }
    BOOL IsCaseCochee(int nLigne) const;
    void CocheCase(int nLigne, BOOL bCochee);
    // The check cell of a row, in the list's client coordinates (empty when
    // the list has none or the row does not exist).
    CRect RectDeCheck(int nLigne) const;

    // Check format "I": the check of a record row is the byte at a position
    // of its record (nonzero: checked), FixeFormatDeCheck("I", nTypeDeChamps,
    // nPosition); rows of other kinds keep their check as with "A".
    int PositionDeCheck() const { return m_nPositionCheck; }

    // In-place editing (see the top of this file). The column is given by its
    // index in the default order and must be shown. Justification: 0 left,
    // 1 centred, 2 right. bToutSelectionner: the edit opens with its whole
    // text selected (else the caret at the end). FALSE when the cell does not
    // exist, is not shown, cannot take a text, the owner refused it, or while
    // an ending edit is still telling its owner.
    BOOL InitChampDEdition(int nLigne, int nColonne, int nJustification, int bToutSelectionner = 1);
    BOOL EditionEnCours() const;
    // The open edit (nullptr when none), and the cell it edits.
    CEdit* ChampDEdition();
    int LigneEditee() const { return m_nLigneEditee; }
    int ColonneEditee() const { return m_nColonneEditee; }
    // Ends the editing: bValider keeps the text typed (when it differs and
    // the owner accepts it), else the cell keeps its text. FALSE when no edit
    // was open or the text was not written.
    BOOL TermineEdition(BOOL bValider);
    // Writes a cell's text as the editing does, without asking the owner.
    BOOL FixeTexteCellule(int nLigne, int nColonne, const char* texte);
    // Shows a row again after its object changed (its line and its cells).
    void RafraichirLigne(int nLigne);
    // Binds a column to the bytes of the rows' records (and gives the byte
    // position reported as the cell's code for every kind of row).
    void FixeChampColonne(int nColonne, int nOffset, int nLongueur, EFormat format = FORMAT_TEXTE);
    // The cell as the list describes it to its owner; its ancienTexte stays
    // valid until the next call.
    TCelluleMC DescriptionCellule(int nLigne, int nColonne) const;
    // A record row's bytes as edited (nullptr for other rows).
    const unsigned char* EnregistrementLigne(int nLigne, int* pTaille = nullptr) const;
    // The cell's rectangle in the list's client coordinates (empty when the
    // column is not shown), and the shown column under a point (-1: none).
    CRect RectDeCellule(int nLigne, int nColonne) const;
    int ColonneAuPoint(POINT point) const;

    // Colour columns: a column whose second format value is TYPE_COULEUR
    // draws each cell of an owner-drawn list on the colour its row object
    // gives (CObjLigneMC::CouleurColonne), the text in black or white,
    // whichever reads on it. CouleurCellule is that colour, CLR_INVALID when
    // the cell keeps the list's colours (another column, a row without an
    // object, an object that gives none).
    static constexpr int TYPE_COULEUR = 40;
    COLORREF CouleurCellule(int nLigne, int nColonne) const;

    // A value of the caller's kept with a row (0 until set).
    void FixeDonneeLigne(int nLigne, DWORD_PTR donnee);
    DWORD_PTR DonneeLigne(int nLigne) const;

    // The title row's window, nullptr until PositionneLeTitre made it.
    HWND FenetreTitre() const { return m_hTitre; }

    // Owner-drawn lists: the check cell, then each shown column's text
    // between its edges.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // The list option of the column descriptors' owner (1 for the lists of
    // the patient record).
    int m_nOption = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Turns the row's check over and tells the owner.
    void BasculeCase(int nLigne);

private:
    struct TColonne {
        CString titre;
        int valeur1;
        int valeur2;
        int offset;
        int longueur;
        EFormat format;
    };
    struct TLigne {
        std::vector<CString> textes;
        std::vector<unsigned char> enregistrement;
        bool estEnregistrement = false;
        std::unique_ptr<CObjLigneMC> objet;
        BOOL coche = FALSE;
        DWORD_PTR donnee = 0;
    };
    const TLigne* Ligne(int nLigne) const;
    int LargeurDeCheck() const;
    void DispositionEgale(int nColonnesAffichees);
    CString TexteAffiche(const TLigne& ligne) const;
    int AjouterLigneInterne(std::unique_ptr<TLigne> ligne);
    CString CleDeLaListe() const;

    std::vector<TColonne> m_colonnes;
    std::vector<int> m_ordre;
    std::vector<int> m_bords;
    std::vector<std::unique_ptr<TLigne>> m_lignes;
    int m_bAvecTitre = 0;
    int m_bTitreCliquable = 0;
    HWND m_hTitre = nullptr;
    BOOL m_bCaseACocher = FALSE;
    int m_nMargeCheck = 0;
    int m_nTailleCheck = 0;
    int m_nPositionCheck = -1;

    static bool ChampDansLEnregistrement(const TColonne& colonne, const TLigne& ligne);
    void LireEnregistrement(TLigne& ligne) const;
    TCelluleMC DecrireCellule(int nLigne, int nColonne, CString& texte) const;
    mutable CString m_strTexteDecrit;

    // In-place editing (listboxmc_edition.cpp).
    class CChampDEditionMC;
    BOOL FinirEdition(BOOL bValider, BOOL bRendreLeFocus);
    void SuivreLEdition(UINT message, LPARAM lParam);
    void DemanderEditionDuClic(int nLigneChoisie);
    BOOL EcrireCellule(int nLigne, int nColonne, const CString& texte);
    void AnnulerEdition();
    std::unique_ptr<CChampDEditionMC> m_pChamp;
    int m_nLigneEditee = -1;
    int m_nColonneEditee = -1;
    BOOL m_bFinEnCours = FALSE;
    int m_nLigneClic = -1;
    int m_nColonneClic = -1;
};
