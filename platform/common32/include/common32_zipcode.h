#pragma once
// CQLEditZipCode: the zip-code edit of the identity pages, tied to the town
// edit that goes with it.
//
// The edit keeps a reference text: the shape of a complete zip code of the
// interface, one position per character in the notation of the masked edit
// (CQLEditBase). Whoever completes the town compares only the reference
// text's length with the zip typed: a zip of another length is not complete
// (or not of this country), and its town is left to the user.
//   - by default "99999": five digits, the zip codes of the French, Italian,
//     Spanish and German interfaces;
//   - the English look (SetWidgetsAppearance) "XXXXXXXX" in capitals: a
//     British postcode written in full with its space, eight characters; a
//     shorter postcode is typed with its town, it is never completed.
// The reference is not the edit's mask: a patient's zip of another country
// must still show and be kept as it was written, so the edit takes any
// printable text as long as the record's zip field (ten characters).

#include "common32_editbase.h"

class CQLEditZipCode : public CQLEditBase {
public:
    CQLEditZipCode();

    // The shape of a complete zip code, see above.
    const CString& GetTexteReference() const { return m_strReference; }

    // The town edit that goes with this zip (none: nullptr). The edit does
    // not own it; the page unties it (nullptr) before the town goes.
    void LierVille(CWnd* ville) { m_pVille = ville; }
    CWnd* GetVille() const { return m_pVille; }
    // A zip chosen from a list: the zip takes it and the tied town its town.
    void ChoisirCodePostal(const CString& codePostal, const CString& ville);

    // The English look of the identity pages. The dialog is the page that
    // holds the edit; the look changes only the edit itself.
    void SetWidgetsAppearance(CWnd* dialogue);

    // The edit's own "..." button, at its right end inside it (F4 does the
    // same): opens the zip-code dialog (the main window's reference dialog
    // 4, given the zip typed so far), then tells the owner
    // WMU_RETOUR_DISPLAY_DIALOG with the edit's own id, so that the owner
    // reads the choice and calls ChoisirCodePostal. The button is disabled
    // while the edit is read-only or disabled. Shown by default.
    static constexpr int kDialogueCodesPostaux = 4;
    void AfficherBoutonAppel(BOOL bAfficher);
    BOOL AvecBoutonAppel() const { return m_bAvecBouton; }
    HWND BoutonAppel() const { return m_hBouton; }
    // What the button does; FALSE (nothing opened, nobody told) while the
    // edit is read-only or disabled, or without a main window.
    BOOL AppelerDialogue();

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void AppliquerCasse();
    // The button (zipcode_appel.cpp).
    void CreerBoutonAppel(bool bCreationFaite = false);
    void PlacerBoutonAppel();
    void ActualiserBoutonAppel();
    HWND m_hBouton = nullptr;
    BOOL m_bAvecBouton = TRUE;

    CString m_strReference;
    CWnd* m_pVille = nullptr;
    bool m_bMajuscules = false;
};
