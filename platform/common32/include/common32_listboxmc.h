#pragma once
// CQLListBoxMC: the suite's multi-column list. Columns have a title, a
// format and a right edge in percent of the list's width; a row is a line of
// tab-separated texts, a record read by the byte positions of its columns, or
// an object that the list owns and asks for its texts. The layout (column
// order and edges) is kept in the settings store as
// "0;1;<columns>;<column>,<edge>;..." under the list's own key. A click on a
// row sends the owner WMU_CLIC_LISTE (control id, row).

#include <memory>
#include <vector>

#include "afx.h"

// A row object of a list (the CObj... classes): the list owns it.
class CObjLigneMC {
public:
    virtual ~CObjLigneMC() = default;
    virtual CString TexteColonne(int nColonne) const = 0;
    // The row's own check state for a list with a check cell: -1 when the
    // object keeps none (the list keeps it then), else 0 or 1.
    virtual int EtatCoche() const { return -1; }
    virtual void FixeEtatCoche(BOOL) {}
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
    // size, in pixels. A click in the cell or the space bar on the selected
    // row turns the check over and tells the owner with WMU_CLIC_LISTE.
    void FixeFormatDeCheck(const char* type, int nMarge, int nTaille);
    BOOL AvecCaseACocher() const { return m_bCaseACocher; }
    BOOL IsCaseCochee(int nLigne) const;
    void CocheCase(int nLigne, BOOL bCochee);
    // The check cell of a row, in the list's client coordinates (empty when
    // the list has none or the row does not exist).
    CRect RectDeCheck(int nLigne) const;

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
};
