// Print routing: the shell draws nothing itself. Each print step goes to the
// print owner (a module window or a suite dialog that asked for printing)
// when it is not the current module's window, else to the current module.
// The owner is kept by its handle and reached only while that handle is
// still a window of ours: a cancelled print dialog or an unloaded module
// leaves nothing to call through.
#include "QUARTELIS32Doc.h"

#include <cstring>

#include "DlgDeBaseDesModules.h"
#include "QLDialogBase.h"

namespace {

// Calls the same print operation on whichever of the two print-capable
// bases the target is.
template <typename Operation> void AppelerImpression(CWnd* cible, Operation operation)
{
    if (auto* module = dynamic_cast<CDlgDeBaseDesModules*>(cible))
        operation(*module);
    else if (auto* dialogue = dynamic_cast<CQLDialogBase*>(cible))
        operation(*dialogue);
}

// The library whose code the object's class is, from its table of virtual
// operations.
HMODULE BibliothequeDeLObjet(const CWnd& objet)
{
    const void* operations = nullptr;
    std::memcpy(&operations, &objet, sizeof operations);
    HMODULE bibliotheque = nullptr;
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<LPCSTR>(operations), &bibliotheque))
        return nullptr;
    return bibliotheque;
}

} // namespace

void CQUARTELIS32Doc::FixerProprietaireImpression(CWnd* pProprietaire)
{
    // Only the handle is kept: the object may go with its window, and a
    // handle can be checked before every use.
    m_hProprietaireImpression = pProprietaire ? pProprietaire->GetSafeHwnd() : nullptr;
}

CWnd* CQUARTELIS32Doc::ProprietaireImpression() const
{
    if (!m_hProprietaireImpression || !::IsWindow(m_hProprietaireImpression))
        return nullptr;
    // A window of another process or one without its object here is never
    // called through.
    return CWnd::FromHandlePermanent(m_hProprietaireImpression);
}

void CQUARTELIS32Doc::OublierProprietaireImpressionDe(HWND hFenetreModule, HMODULE hBibliotheque)
{
    const HWND proprietaire = m_hProprietaireImpression;
    if (!proprietaire)
        return;
    bool duModule = false;
    if (hFenetreModule) {
        duModule = proprietaire == hFenetreModule || ::IsChild(hFenetreModule, proprietaire);
        for (HWND p = ::GetWindow(proprietaire, GW_OWNER); p && !duModule; p = ::GetWindow(p, GW_OWNER))
            duModule = p == hFenetreModule;
    }
    if (!duModule && hBibliotheque) {
        if (const CWnd* objet = ProprietaireImpression())
            duModule = BibliothequeDeLObjet(*objet) == hBibliotheque;
    }
    if (duModule)
        m_hProprietaireImpression = nullptr;
}

CWnd* CQUARTELIS32Doc::CibleImpression()
{
    CDlgDeBaseDesModules* courant = FenetreModuleCourant();
    CWnd* proprietaire = ProprietaireImpression();
    // An owner whose window has gone is forgotten: the steps go to the
    // current module as while none is kept.
    if (!proprietaire)
        m_hProprietaireImpression = nullptr;
    if (proprietaire && (m_nModuleCourant == -1 || !courant || proprietaire->m_hWnd != courant->m_hWnd))
        return proprietaire;
    return courant;
}

void CQUARTELIS32Doc::ImprimerModule()
{
    AppelerImpression(CibleImpression(), [](auto& cible) { cible.OnFilePrint(); });
}

void CQUARTELIS32Doc::ApercuModule()
{
    AppelerImpression(CibleImpression(), [](auto& cible) { cible.OnFilePrintPreview(); });
}

void CQUARTELIS32Doc::FinApercuModule(CDC* pDC, CPrintInfo* pInfo, POINT point, CView* pView)
{
    AppelerImpression(CibleImpression(), [&](auto& c) { c.OnEndPrintPreview(pDC, pInfo, point, pView); });
}

BOOL CQUARTELIS32Doc::PreparerImpressionModule(CPrintInfo* pInfo)
{
    BOOL resultat = FALSE;
    AppelerImpression(CibleImpression(), [&](auto& c) { resultat = c.OnPreparePrinting(pInfo); });
    return resultat;
}

void CQUARTELIS32Doc::DebutImpressionModule(CDC* pDC, CPrintInfo* pInfo)
{
    AppelerImpression(CibleImpression(), [&](auto& c) { c.OnBeginPrinting(pDC, pInfo); });
}

void CQUARTELIS32Doc::ImprimerPageModule(CDC* pDC, CPrintInfo* pInfo)
{
    AppelerImpression(CibleImpression(), [&](auto& c) { c.OnPrint(pDC, pInfo); });
}

void CQUARTELIS32Doc::FinImpressionModule(CDC* pDC, CPrintInfo* pInfo)
{
    AppelerImpression(CibleImpression(), [&](auto& c) { c.OnEndPrinting(pDC, pInfo); });
    m_hProprietaireImpression = nullptr;
}
