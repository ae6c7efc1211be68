// Print routing: the shell draws nothing itself. Each print step goes to the
// print owner (a module window or a suite dialog that asked for printing)
// when it is not the current module's window, else to the current module.
#include "QUARTELIS32Doc.h"

#include "DlgDeBaseDesModules.h"
#include "QLDialogBase.h"

namespace {

bool AUneFenetre(const CWnd* fenetre)
{
    return fenetre && fenetre->m_hWnd && ::IsWindow(fenetre->m_hWnd);
}

// Calls the same print operation on whichever of the two print-capable
// bases the target is.
template <typename Operation> void AppelerImpression(CWnd* cible, Operation operation)
{
    if (auto* module = dynamic_cast<CDlgDeBaseDesModules*>(cible))
        operation(*module);
    else if (auto* dialogue = dynamic_cast<CQLDialogBase*>(cible))
        operation(*dialogue);
}

} // namespace

CWnd* CQUARTELIS32Doc::CibleImpression(bool& bProprietaire) const
{
    CDlgDeBaseDesModules* courant = FenetreModuleCourant();
    CWnd* proprietaire = m_pProprietaireImpression;
    if (proprietaire && (m_nModuleCourant == -1 || !courant || proprietaire->m_hWnd != courant->m_hWnd)) {
        bProprietaire = true;
        return proprietaire;
    }
    bProprietaire = false;
    return courant;
}

void CQUARTELIS32Doc::ImprimerModule()
{
    bool proprietaire = false;
    AppelerImpression(CibleImpression(proprietaire), [](auto& cible) { cible.OnFilePrint(); });
}

void CQUARTELIS32Doc::ApercuModule()
{
    bool proprietaire = false;
    AppelerImpression(CibleImpression(proprietaire), [](auto& cible) { cible.OnFilePrintPreview(); });
}

void CQUARTELIS32Doc::FinApercuModule(CDC* pDC, CPrintInfo* pInfo, POINT point, CView* pView)
{
    bool proprietaire = false;
    CWnd* cible = CibleImpression(proprietaire);
    if (proprietaire && !AUneFenetre(cible))
        return;
    AppelerImpression(cible, [&](auto& c) { c.OnEndPrintPreview(pDC, pInfo, point, pView); });
}

BOOL CQUARTELIS32Doc::PreparerImpressionModule(CPrintInfo* pInfo)
{
    bool proprietaire = false;
    BOOL resultat = FALSE;
    AppelerImpression(CibleImpression(proprietaire), [&](auto& c) { resultat = c.OnPreparePrinting(pInfo); });
    return resultat;
}

void CQUARTELIS32Doc::DebutImpressionModule(CDC* pDC, CPrintInfo* pInfo)
{
    bool proprietaire = false;
    AppelerImpression(CibleImpression(proprietaire), [&](auto& c) { c.OnBeginPrinting(pDC, pInfo); });
}

void CQUARTELIS32Doc::ImprimerPageModule(CDC* pDC, CPrintInfo* pInfo)
{
    bool proprietaire = false;
    CWnd* cible = CibleImpression(proprietaire);
    if (proprietaire && !AUneFenetre(cible))
        return;
    AppelerImpression(cible, [&](auto& c) { c.OnPrint(pDC, pInfo); });
}

void CQUARTELIS32Doc::FinImpressionModule(CDC* pDC, CPrintInfo* pInfo)
{
    bool proprietaire = false;
    CWnd* cible = CibleImpression(proprietaire);
    if (!proprietaire || AUneFenetre(cible))
        AppelerImpression(cible, [&](auto& c) { c.OnEndPrinting(pDC, pInfo); });
    m_pProprietaireImpression = nullptr;
}
