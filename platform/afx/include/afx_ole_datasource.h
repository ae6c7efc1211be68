#pragma once
// Data offered to other programs through OLE: COleDataSource holds data in
// clipboard formats and offers them as the clipboard's content or as the
// source of a drag-and-drop; COleDropSource decides how a drag goes on.
//
// OLE must be started on the thread (AfxOleInit). The data source is shared:
// the clipboard keeps it alive as long as it holds it, after the object that
// created it has gone.

#include "afx_core.h"

#include <ole2.h>

class CObjetDonneesOle;

class AFX_API COleDropSource {
public:
    COleDropSource() = default;
    virtual ~COleDropSource() = default;
    COleDropSource(const COleDropSource&) = delete;
    COleDropSource& operator=(const COleDropSource&) = delete;

    // Whether a drag starts at all: only while the left or right mouse
    // button is held. A drag that nobody makes would otherwise drop the data
    // at once on whatever window lies under the cursor.
    virtual BOOL OnBeginDrag();
    // Escape cancels; the left or right button let go drops; otherwise the
    // drag goes on.
    virtual SCODE QueryContinueDrag(BOOL escapePressed, DWORD keyState);
    // The system's cursors.
    virtual SCODE GiveFeedback(DWORD dropEffect);
};

class AFX_API COleDataSource {
public:
    COleDataSource();
    ~COleDataSource();
    COleDataSource(const COleDataSource&) = delete;
    COleDataSource& operator=(const COleDataSource&) = delete;

    // The data source takes the global memory block; other programs get a
    // copy of it. A format given twice keeps the last block.
    void CacheGlobalData(CLIPFORMAT format, HGLOBAL data);
    // Makes this data source the clipboard's content. FALSE when the
    // clipboard could not be taken (another program holds it open), with
    // the reason in *resultat when given.
    BOOL SetClipboard(HRESULT* resultat = nullptr);
    // Runs a drag-and-drop of the data with the allowed effects and returns
    // the effect the target chose (DROPEFFECT_NONE when there was none, the
    // drag was cancelled or did not start). No drop source: the default one.
    // The drag starts where the cursor is: the start rectangle is not used.
    DWORD DoDragDrop(DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                     const RECT* startRect = nullptr, COleDropSource* dropSource = nullptr);
    // The OLE object itself (not AddRef'ed).
    IDataObject* GetDataObject() const;

private:
    CObjetDonneesOle* m_objet;
};
