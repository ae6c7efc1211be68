/*
 * Keeps a document's title, path, modified flag and list of views, and closes the document
 * together with the frames that show it. Views are held as plain pointers: AddView and RemoveView
 * keep the list and the views' m_pDocument in step, and both end in OnChangedViewList, which
 * closes an auto-delete document once the list is empty. OnCloseDocument destroys the frames and
 * may finish with delete this, so a caller must not touch the document after it, nor after a
 * RemoveView that took the last view.
 */
#include "afx_ui_app.h"
#include "afx_ui_frame.h"
#include "afx_ui_ids.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
END_MESSAGE_MAP()

CDocument::CDocument() = default;

CDocument::~CDocument()
{
    // Views still attached lose their document.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    m_views.clear();
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    // Every frame of the document shows the new title.
    for (CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(LPCSTR lpszPathName, BOOL)
{
    m_strPathName = lpszPathName;
    // Without a backslash ReverseFind gives -1 and Mid(0) keeps the whole string. In
    // "C:\docs\a.txt" the last backslash is at 7, so Mid(8) makes the title "a.txt".
    CString name = m_strPathName.Mid(m_strPathName.ReverseFind('\\') + 1);
    SetTitle(name);
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL bModified)
{
    m_bModified = bModified;
}

POSITION CDocument::GetFirstViewPosition() const
{
    // Positions are the index of the view plus one.
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<UINT_PTR>(1));
}

CView* CDocument::GetNextView(POSITION& rPosition) const
{
    auto index = reinterpret_cast<UINT_PTR>(rPosition);
    // Null and positions past the end, as after a view was removed in mid-walk, end the walk
    // instead of reading outside the vector.
    if (index == 0 || index > m_views.size()) {
        rPosition = nullptr;
        return nullptr;
    }
    CView* view = m_views[index - 1];
    // With two views, position 1 returns the first and becomes 2; position 2 returns the second
    // and becomes null, which ends the caller's loop.
    rPosition = index < m_views.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
    return view;
}

void CDocument::AddView(CView* pView)
{
    // A view is listed once at most, so the single erase in RemoveView is enough.
    if (!pView || std::find(m_views.begin(), m_views.end(), pView) != m_views.end())
        return;
    m_views.push_back(pView);
    pView->m_pDocument = this;
    OnChangedViewList();
}

void CDocument::RemoveView(CView* pView)
{
    auto it = std::find(m_views.begin(), m_views.end(), pView);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    pView->m_pDocument = nullptr;
    // Has to stay the last step: when the list is now empty, the document may be deleted inside
    // this call.
    OnChangedViewList();
}

void CDocument::OnChangedViewList()
{
    // A document that lost its last view is closed with it.
    if (m_views.empty() && m_bAutoDelete)
        OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // An OnUpdate handler may add or remove views; the copy keeps this loop's iterators valid
    // meanwhile.
    std::vector<CView*> views = m_views;
    for (CView* view : views) {
        if (view != pSender)
            view->OnUpdate(pSender, lHint, pHint);
    }
}

void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCSTR lpszPathName)
{
    DeleteContents();
    SetModifiedFlag(FALSE);
    return lpszPathName != nullptr;
}

BOOL CDocument::OnSaveDocument(LPCSTR)
{
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    // Destroying the last view would close the document again: keep it.
    BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;
    // The frames are collected before any is destroyed, because their views leave m_views as they
    // go. A frame with two views is entered once, or it would be destroyed a second time through a
    // dead pointer.
    std::vector<CFrameWnd*> frames;
    for (CView* view : m_views) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    }
    for (CFrameWnd* frame : frames) {
        PreCloseFrame(frame);
        frame->DestroyWindow();
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::PreCloseFrame(CFrameWnd*) {}

// TRUE means the caller may go on closing. Cancel gives FALSE, and so does a save that fails, so
// the changes stay in the open document.
BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = m_strTitle.IsEmpty() ? CString(AfxGetAppName()) : m_strTitle;
    CString prompt;
    prompt.Format(AfxLoadLibraryString(AFX_IDP_ASK_TO_SAVE), name.GetString());
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return OnSaveDocument(m_strPathName);
    default:
        // The changes are given up: with the flag cleared, a second call does not ask again.
        SetModifiedFlag(FALSE);
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // Another frame still shows the document: this one may go.
    for (CView* view : m_views) {
        CFrameWnd* frame = view->GetParentFrame();
        if (frame && frame != pFrame)
            return TRUE;
    }
    // Only the last frame asks. With frames A and B on one document, closing A returns TRUE above
    // and closing B gets here.
    return SaveModified();
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The document's own handlers come first; the template sees just the commands they leave.
    if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileSendMail()
{
    // Sending documents by mail belongs to the program (it has no files of
    // the library's kind); the command is offered but does nothing here.
}

void CDocument::OnUpdateFileSendMail(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
