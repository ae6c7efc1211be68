/*
 * Ties a document class, a frame class and a view class to one resource id and creates, opens and
 * closes documents with them. The base template does the work common to templates and reaches its
 * documents through a position walk; the single-document template supplies that walk over one
 * pointer. Opening runs in a fixed order: get or create the document, get or create its frame,
 * load the contents, then run the initial update. A document and its template point at each other,
 * so adding, removing and destroying must keep both sides in step.
 */
#include "afx_ui_app.h"
#include "afx_ui_frame.h"
#include "afx_ui_ids.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass), m_nIDResource(nIDResource)
{
}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate()
{
    // The flag is set only after a successful load, so a missing string is looked up again on the
    // next call.
    if (m_bLoaded)
        return;
    // The string is looked up when first needed: the language library may
    // join the resource chain after the template was made.
    if (m_strDocStrings.LoadString(m_nIDResource))
        m_bLoaded = TRUE;
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    // Loading fills a cache inside a const call, hence the cast.
    const_cast<CDocTemplate*>(this)->LoadTemplate();
    rString.Empty();
    const CString& all = m_strDocStrings;
    int start = 0;
    // Skips one newline per field. With "A\nB\nC", index 1 moves start to 2 and yields "B"; index
    // 2 finds no closing newline and takes the rest, "C"; index 3 returns FALSE.
    for (int field = 0; field < static_cast<int>(index); ++field) {
        int next = all.Find('\n', start);
        if (next < 0)
            return FALSE;
        start = next + 1;
    }
    int end = all.Find('\n', start);
    rString = end < 0 ? all.Mid(start) : all.Mid(start, end - start);
    // An empty field gives the same FALSE as a missing one, and rString is empty in both cases.
    return !rString.IsEmpty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_pDocClass)
        return nullptr;
    CObject* object = m_pDocClass->CreateObject();
    // An object of the wrong class is deleted here; if creation returned null, the delete does
    // nothing.
    auto* doc = dynamic_cast<CDocument*>(object);
    if (!doc) {
        delete object;
        return nullptr;
    }
    AddDocument(doc);
    return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther)
{
    if (!m_pFrameClass)
        return nullptr;
    // The context lives on the stack, so its address is good only until LoadFrame returns.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    CObject* object = m_pFrameClass->CreateObject();
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    // A frame that fails to load deletes itself (PostNcDestroy).
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    if (pFrame)
        pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

void CDocTemplate::SetDefaultTitle(CDocument* pDocument)
{
    CString title;
    // The result is ignored on purpose of the flow: without a name field the title is simply set
    // to an empty string.
    GetDocString(title, docName);
    pDocument->SetTitle(title);
}

void CDocTemplate::AddDocument(CDocument* pDoc)
{
    // Only the back pointer is set here; remembering the document is up to the derived template.
    pDoc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    if (pDoc->m_pDocTemplate == this)
        pDoc->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::SaveAllModified()
{
    POSITION pos = GetFirstDocPosition();
    while (pos) {
        CDocument* doc = GetNextDoc(pos);
        // The first document that refuses ends the walk, and those after it are not asked.
        if (doc && !doc->SaveModified())
            return FALSE;
    }
    return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL)
{
    for (;;) {
        // The walk starts afresh on each round because closing may delete the document and make an
        // old position useless.
        POSITION pos = GetFirstDocPosition();
        CDocument* doc = pos ? GetNextDoc(pos) : nullptr;
        if (!doc)
            return;
        doc->OnCloseDocument();
        // A document that stays (it does not delete itself) is let go.
        pos = GetFirstDocPosition();
        // After the close doc may be gone, so it is only compared as an address until the walk
        // returns it again. Without the removal and return, a document that stays would be closed
        // over and over.
        if (pos && GetNextDoc(pos) == doc) {
            RemoveDocument(doc);
            return;
        }
    }
}

// CSingleDocTemplate ----------------------------------------------------------------

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                                       CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The document is not deleted with its template; it only loses the back pointer, which would
    // otherwise dangle.
    if (m_pOnlyDoc)
        m_pOnlyDoc->m_pDocTemplate = nullptr;
}

void CSingleDocTemplate::AddDocument(CDocument* pDoc)
{
    CDocTemplate::AddDocument(pDoc);
    // There is a single slot, and OpenDocumentFile creates a document only while it is empty.
    m_pOnlyDoc = pDoc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* pDoc)
{
    CDocTemplate::RemoveDocument(pDoc);
    // Removing some other document leaves the slot alone.
    if (m_pOnlyDoc == pDoc)
        m_pOnlyDoc = nullptr;
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const
{
    // The position is just a non-null token; GetNextDoc tests it but does not convert it back.
    return m_pOnlyDoc ? reinterpret_cast<POSITION>(m_pOnlyDoc) : nullptr;
}

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& rPos) const
{
    CDocument* doc = rPos ? m_pOnlyDoc : nullptr;
    // Clearing the position ends the caller's loop after one document.
    rPos = nullptr;
    return doc;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = m_pOnlyDoc;
    BOOL created = FALSE;
    CFrameWnd* frame = nullptr;
    if (doc) {
        // The one document is reused: it must agree to lose its contents.
        if (!doc->SaveModified())
            return nullptr;
        // The frame is reached through the first view. A document without views leaves frame null,
        // and a new frame is built below.
        POSITION pos = doc->GetFirstViewPosition();
        if (CView* view = doc->GetNextView(pos))
            frame = view->GetParentFrame();
    } else {
        doc = CreateNewDocument();
        if (!doc) {
            // The document's construction failed (its class reported why).
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK | MB_ICONEXCLAMATION);
            return nullptr;
        }
        created = TRUE;
    }
    if (!frame) {
        // The frame must not close the document while it is being built.
        BOOL autoDelete = doc->m_bAutoDelete;
        doc->m_bAutoDelete = FALSE;
        frame = CreateNewFrame(doc, nullptr);
        // Restored before the failure check, so a reused document gets its own setting back on
        // both paths.
        doc->m_bAutoDelete = autoDelete;
        if (!frame) {
            AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK | MB_ICONEXCLAMATION);
            // Only a document made in this call is deleted; a reused one stays with the template.
            if (created)
                delete doc;
            return nullptr;
        }
    }
    CWinThread* thread = AfxGetThread();
    if (thread && !thread->m_pMainWnd)
        thread->m_pMainWnd = frame;

    BOOL ok = FALSE;
    try {
        if (lpszPathName) {
            // The path is set only after a successful load, so a failed open does not give the
            // document the new name.
            ok = doc->OnOpenDocument(lpszPathName);
            if (ok)
                doc->SetPathName(lpszPathName);
        } else {
            SetDefaultTitle(doc);
            ok = doc->OnNewDocument();
        }
    } catch (const CException& e) {
        // Only CException is caught: it is reported and then handled like a FALSE result. Other
        // exceptions pass to the caller.
        e.ReportError(MB_OK | MB_ICONEXCLAMATION);
        ok = FALSE;
    }
    if (!ok) {
        // A new document and frame that failed go away again.
        if (created) {
            // Cleared before the frame is destroyed, so the thread does not keep a pointer to it.
            // A main window that was set earlier is left as it is.
            if (thread && thread->m_pMainWnd == frame)
                thread->m_pMainWnd = nullptr;
            frame->DestroyWindow();
        }
        return nullptr;
    }
    // Runs last, once the document has its contents, so the views' first update can show them.
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
