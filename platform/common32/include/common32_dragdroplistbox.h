#pragma once
// CQLDragDropListBox: a multi-column list whose rows can be dragged with the
// mouse onto another such list or to another place of the same list. The
// list does not move anything itself: it tells the owner (the parent of the
// list dropped on) with two messages, so that the owner decides what a drop
// means:
//   WMU_DRAG_DROP_DEBUT  wParam = the list object dropped on, lParam = the
//                        window of the list dragged from;
//   WMU_DRAG_DROP_DEPOT1 a drop coming from another list,
//   WMU_DRAG_DROP_DEPOT2 a drop onto the list it came from;
//                        wParam = the drop position (a row, or the row
//                        count for "after the last row"), lParam = the
//                        window of the list dragged from.
// A list takes part once registered. A list that takes drops at a row grows
// by them, so with an item limit it refuses drops from other lists once it
// holds that many rows; a list that takes drops back (its owner removes the
// row from the list it came from) never grows by them.

#include "common32_listboxmc.h"

class CQLDragDropListBox : public CQLListBoxMC {
public:
    // Drag modes: rows leave for other lists only, or also move within.
    static constexpr int kGlisserVersAutres = 0;
    static constexpr int kGlisserAussiDedans = 2;
    // Drop modes: refuses drops, takes rows back (position: its row count),
    // takes them at the row under the mouse.
    static constexpr int kDeposerRefuse = 0;
    static constexpr int kDeposerRetour = 1;
    static constexpr int kDeposerSurLaLigne = 2;

    CQLDragDropListBox() = default;

    void Register(int nGlisser, int nDeposer);
    BOOL EstEnregistree() const { return m_bEnregistree; }
    // At most that many rows (0: no limit), for the drops that add rows.
    void SetNbItemMax(int nMax) { m_nNbItemMax = nMax < 0 ? 0 : nMax; }
    int GetNbItemMax() const { return m_nNbItemMax; }

    // Whether a row of this list may be dropped on that list now.
    BOOL AccepteDepuis(const CQLDragDropListBox& source) const;
    // Drops the selected row of this list on the target at the point (in the
    // target's client coordinates): the target's owner gets the messages.
    // FALSE when the target refuses or nothing is selected.
    BOOL DeposerSur(CQLDragDropListBox& cible, CPoint pointClient);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int PositionDeDepot(CPoint pointClient) const;
    void FinirGlisser(bool bDeposer, CPoint pointEcran);

    BOOL m_bEnregistree = FALSE;
    int m_nGlisser = kGlisserVersAutres;
    int m_nDeposer = kDeposerRefuse;
    int m_nNbItemMax = 0;
    // A press on a row starts a drag once the mouse leaves the drag box.
    bool m_bPresse = false;
    bool m_bGlisse = false;
    CPoint m_pointDepart;
};
