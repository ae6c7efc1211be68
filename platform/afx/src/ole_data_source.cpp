// The OLE data source: an IDataObject over global memory blocks, offered as
// the clipboard's content and as the source of a drag-and-drop.
#include "afx_ole_datasource.h"

#include <shlobj.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// A copy of a global memory block that the receiver frees.
HGLOBAL CopieGlobale(HGLOBAL source)
{
    // GlobalSize may give more than was first asked for, since the system rounds blocks up, so the
    // copy can end with extra bytes that are not data.
    const SIZE_T taille = ::GlobalSize(source);
    HGLOBAL copie = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, taille);
    if (!copie)
        return nullptr;
    const void* de = ::GlobalLock(source);
    void* vers = ::GlobalLock(copie);
    if (de && vers)
        std::memcpy(vers, de, taille);
    if (vers)
        ::GlobalUnlock(copie);
    if (de)
        ::GlobalUnlock(source);
    // Whichever block was locked has been unlocked by now, so the copy can be freed before
    // reporting the failure.
    if (!de || !vers) {
        ::GlobalFree(copie);
        return nullptr;
    }
    return copie;
}

// The system's drop source over the class library's one, for one drag.
class CSourceDeDepot final : public IDropSource {
public:
    explicit CSourceDeDepot(COleDropSource& source) : m_source(source) {}
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objet) override
    {
        // COM's rules for this call: a returned pointer carries a new reference, and an unknown
        // interface sets the output to null.
        if (!objet)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropSource)) {
            *objet = static_cast<IDropSource*>(this);
            AddRef();
            return S_OK;
        }
        *objet = nullptr;
        return E_NOINTERFACE;
    }
    // It lives on the caller's stack for the length of the drag.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    // The count reaching zero deletes nothing, because delete on a stack object would corrupt
    // memory.
    ULONG STDMETHODCALLTYPE Release() override { return --m_references; }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD touches) override
    {
        return m_source.QueryContinueDrag(escape, touches);
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effet) override { return m_source.GiveFeedback(effet); }

private:
    COleDropSource& m_source;
    ULONG m_references = 1;
};

} // namespace

// Holds one global memory block per clipboard format and owns them all. The object starts with one
// reference, for its creator, and the private destructor means that only Release can end its life.
class CObjetDonneesOle final : public IDataObject {
public:
    CObjetDonneesOle() = default;
    CObjetDonneesOle(const CObjetDonneesOle&) = delete;
    CObjetDonneesOle& operator=(const CObjetDonneesOle&) = delete;

    // Takes ownership of donnees. A format already present has its old block freed and replaced,
    // so each format occurs once and keeps its place in the list.
    void Mettre(CLIPFORMAT format, HGLOBAL donnees)
    {
        for (auto& [f, bloc] : m_blocs)
            if (f == format) {
                ::GlobalFree(bloc);
                bloc = donnees;
                return;
            }
        m_blocs.emplace_back(format, donnees);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objet) override
    {
        if (!objet)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
            *objet = static_cast<IDataObject*>(this);
            AddRef();
            return S_OK;
        }
        *objet = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&m_references)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The remaining count is kept in a local variable because the member can no longer be read
        // after delete this.
        const LONG reste = ::InterlockedDecrement(&m_references);
        if (reste == 0)
            delete this;
        return static_cast<ULONG>(reste);
    }

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* demande, STGMEDIUM* support) override
    {
        if (!demande || !support)
            return E_INVALIDARG;
        // Success here also guarantees that Bloc finds a block for this format, so its result is
        // not tested again below.
        const HRESULT possible = QueryGetData(demande);
        if (possible != S_OK)
            return possible;
        // The receiver gets its own copy, so it may change or free it while this object goes on
        // serving other requests.
        HGLOBAL copie = CopieGlobale(Bloc(demande->cfFormat));
        if (!copie)
            return E_OUTOFMEMORY;
        support->tymed = TYMED_HGLOBAL;
        support->hGlobal = copie;
        // With no release object, ReleaseStgMedium frees the memory block itself, which makes the
        // receiver its owner.
        support->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC* demande, STGMEDIUM* support) override
    {
        if (!demande || !support)
            return E_INVALIDARG;
        const HRESULT possible = QueryGetData(demande);
        if (possible != S_OK)
            return possible;
        // Here the caller supplies the memory, so the medium must already hold a global block.
        if (support->tymed != TYMED_HGLOBAL || !support->hGlobal)
            return DV_E_TYMED;
        HGLOBAL bloc = Bloc(demande->cfFormat);
        const SIZE_T taille = ::GlobalSize(bloc);
        // The block is never resized: one that is too small is refused before anything is written.
        // A larger one is accepted, and its bytes after the data are left as they were.
        if (::GlobalSize(support->hGlobal) < taille)
            return STG_E_MEDIUMFULL;
        const void* de = ::GlobalLock(bloc);
        void* vers = ::GlobalLock(support->hGlobal);
        if (de && vers)
            std::memcpy(vers, de, taille);
        if (vers)
            ::GlobalUnlock(support->hGlobal);
        if (de)
            ::GlobalUnlock(bloc);
        return de && vers ? S_OK : E_OUTOFMEMORY;
    }
    // The checks go from format to medium to aspect, and the first that fails decides the error
    // code.
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* demande) override
    {
        if (!demande)
            return E_INVALIDARG;
        if (!Bloc(demande->cfFormat))
            return DV_E_FORMATETC;
        // tymed is a set of bits in which the caller lists every medium it accepts. A request for
        // TYMED_HGLOBAL | TYMED_ISTREAM, 1 | 4 = 5, passes because 5 & 1 is not zero.
        if ((demande->tymed & TYMED_HGLOBAL) == 0)
            return DV_E_TYMED;
        if (demande->dwAspect != DVASPECT_CONTENT)
            return DV_E_DVASPECT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* sortie) override
    {
        // A null target device together with DATA_S_SAMEFORMATETC says that the data does not
        // depend on the device.
        if (sortie)
            sortie->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD sens, IEnumFORMATETC** enumeration) override
    {
        if (!enumeration)
            return E_INVALIDARG;
        *enumeration = nullptr;
        // Only the formats that can be read are listed, as SetData accepts none.
        if (sens != DATADIR_GET)
            return E_NOTIMPL;
        std::vector<FORMATETC> formats;
        for (const auto& [format, bloc] : m_blocs)
            formats.push_back(FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
        return ::SHCreateStdEnumFmtEtc(static_cast<UINT>(formats.size()), formats.data(), enumeration);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override
    {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    ~CObjetDonneesOle()
    {
        for (auto& [format, bloc] : m_blocs)
            ::GlobalFree(bloc);
    }
    // Returns the stored block itself, still owned by this object, or null when the format was
    // never added.
    HGLOBAL Bloc(CLIPFORMAT format) const
    {
        for (const auto& [f, bloc] : m_blocs)
            if (f == format)
                return bloc;
        return nullptr;
    }

    std::vector<std::pair<CLIPFORMAT, HGLOBAL>> m_blocs;
    LONG m_references = 1;
};

BOOL COleDropSource::OnBeginDrag()
{
    // The high bit of GetAsyncKeyState says that the button is down at this moment. If both have
    // been released already, there is no drag to start.
    const bool bouton = (::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0 || (::GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
    return bouton ? TRUE : FALSE;
}

SCODE COleDropSource::QueryContinueDrag(BOOL escapePressed, DWORD keyState)
{
    // Escape is tested first, so it cancels even when the buttons are released at the same moment.
    if (escapePressed)
        return DRAGDROP_S_CANCEL;
    // The drop comes when neither button is held. With only the right one down, keyState & 3 gives
    // 2 and the drag goes on.
    if ((keyState & (MK_LBUTTON | MK_RBUTTON)) == 0)
        return DRAGDROP_S_DROP;
    return S_OK;
}

SCODE COleDropSource::GiveFeedback(DWORD)
{
    // Asks OLE to show its standard cursors for the current effect.
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

// A COM object counts its own references: the clipboard may keep it after
// this holder has gone.
COleDataSource::COleDataSource() : m_objet(new CObjetDonneesOle) {}

COleDataSource::~COleDataSource()
{
    // Gives up only this holder's reference, so the blocks are freed now or when the last other
    // user releases the object.
    m_objet->Release();
}

void COleDataSource::CacheGlobalData(CLIPFORMAT format, HGLOBAL data)
{
    // From here on the data object owns the block and the caller must not free it. A null handle
    // is ignored and leaves an earlier block of that format in place.
    if (data)
        m_objet->Mettre(format, data);
}

BOOL COleDataSource::SetClipboard(HRESULT* resultat)
{
    // OLE takes its own reference to the object. The calling thread must have initialised OLE with
    // OleInitialize.
    const HRESULT hr = ::OleSetClipboard(m_objet);
    if (resultat)
        *resultat = hr;
    return SUCCEEDED(hr);
}

DWORD COleDataSource::DoDragDrop(DWORD effects, const RECT*, COleDropSource* dropSource)
{
    // Used when the caller gives no drop source. Like the wrapper below it may live on the stack,
    // because DoDragDrop returns only when the drag has ended.
    COleDropSource parDefaut;
    COleDropSource& choisie = dropSource ? *dropSource : parDefaut;
    if (!choisie.OnBeginDrag())
        return DROPEFFECT_NONE;
    CSourceDeDepot source(choisie);
    DWORD effet = DROPEFFECT_NONE;
    const HRESULT hr = ::DoDragDrop(m_objet, &source, effects, &effet);
    // A cancelled drag also returns a success code, so the result is compared with DRAGDROP_S_DROP
    // instead of tested with SUCCEEDED. Callers that delete the source after a move rely on this
    // distinction.
    return hr == DRAGDROP_S_DROP ? effet : DROPEFFECT_NONE;
}

IDataObject* COleDataSource::GetDataObject() const
{
    // No reference is added: a caller that keeps the pointer beyond this holder's life must call
    // AddRef.
    return m_objet;
}
