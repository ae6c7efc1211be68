/*
 * Sets up the zip-code edit: its input mask, its reference string and an optional upper-case
 * style. The case choice is stored in m_bMajuscules and applied by AppliquerCasse, both when it
 * changes and when the window is attached, so either may come first.
 */
#include "common32_zipcode.h"

namespace {

// Any printable character, as many as the record's zip field holds.
constexpr char kMasque[] = "XXXXXXXXXX";
constexpr char kReferenceParDefaut[] = "99999";
constexpr char kReferenceAnglaise[] = "XXXXXXXX";

} // namespace

CQLEditZipCode::CQLEditZipCode() : CQLEditBase(kMasque), m_strReference(kReferenceParDefaut) {}

void CQLEditZipCode::ChoisirCodePostal(const CString& codePostal, const CString& ville)
{
    if (m_hWnd)
        SetWindowText(codePostal);
    if (m_pVille && m_pVille->GetSafeHwnd())
        m_pVille->SetWindowText(ville);
}

void CQLEditZipCode::SetWidgetsAppearance(CWnd* /*dialogue*/)
{
    m_strReference = kReferenceAnglaise;
    m_bMajuscules = true;
    AppliquerCasse();
}

void CQLEditZipCode::PreSubclassWindow()
{
    CQLEditBase::PreSubclassWindow();
    AppliquerCasse();
    CreerBoutonAppel();
}

void CQLEditZipCode::AppliquerCasse()
{
    // ES_UPPERCASE acts on characters as they are typed; text already in the edit keeps its case.
    if (m_hWnd && m_bMajuscules)
        ModifyStyle(0, ES_UPPERCASE);
}
