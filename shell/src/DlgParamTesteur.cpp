/*
 * Settings for the module timing tester pass through one table, s_aCases, which ties each check
 * box to a character position in a stored list and to the group whose "All" box drives it. The
 * constructor turns the stored list into m_abCases, DoDataExchange moves those values to and from
 * the controls, and OnOK turns them back into a list and stores it. OnCommand handles the "All"
 * boxes in between.
 */
#include "DlgParamTesteur.h"

#include <iterator>

#include "testeur_parametres.h"

const int CDlgParamTesteur::s_anIdTous[kNombreDeGroupes] = {32681, 32682, 32683, 32684};

const CDlgParamTesteur::TCaseModule CDlgParamTesteur::s_aCases[] = {
    // Quartelis
    {32642, 0, 0}, {32649, 1, 0}, {32650, 2, 0}, {32651, 3, 0},
    {32652, 4, 0}, {32653, 5, 0}, {32654, 6, 0}, {32655, 7, 0},
    // Imaging
    {32643, 10, 1}, {32644, 11, 1}, {32645, 12, 1}, {32646, 13, 1}, {32647, 14, 1}, {32648, 15, 1},
    // Accounting
    {32658, 24, 2}, {32659, 23, 2}, {32660, 20, 2}, {32661, 22, 2}, {32662, 25, 2},
    {32663, 26, 2}, {32668, 27, 2}, {32669, 28, 2}, {32670, 30, 2}, {32671, 21, 2},
    // Management
    {32665, 41, 3}, {32666, 42, 3}, {32667, 43, 3}, {32672, 44, 3}, {32673, 45, 3},
    {32674, 46, 3}, {32675, 47, 3}, {32676, 48, 3}, {32677, 49, 3},
    // Disabled boxes
    {32656, 32, -1}, {32678, 50, -1},
};
const int CDlgParamTesteur::s_nNombreDeCases = static_cast<int>(std::size(s_aCases));
// m_abCases runs parallel to s_aCases, so a table longer than the array would make the loops write
// past its end.
static_assert(std::size(CDlgParamTesteur::s_aCases) <= sizeof(CDlgParamTesteur::m_abCases) / sizeof(BOOL));

CDlgParamTesteur::CDlgParamTesteur() : CDialog(IDD, nullptr)
{
    // A stored list that is too short leaves every box unticked and both numbers at 0; the test
    // also keeps the indexing below within the string.
    const CString liste = LireListeModulesTesteur();
    if (liste.GetLength() < TESTEUR_NOMBRE_DE_LIGNES)
        return;
    // Any character but '0' ticks a box, while a box of group -1 stays unticked whatever its row
    // holds.
    for (int i = 0; i < s_nNombreDeCases; ++i)
        m_abCases[i] = s_aCases[i].nGroupe >= 0 && liste[s_aCases[i].nLigne] != '0';
    m_nNbCycles = LireNbCyclesTesteur();
    m_nTempo = LireTempoTesteur();
}

void CDlgParamTesteur::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < s_nNombreDeCases; ++i)
        DDX_Check(pDX, s_aCases[i].nIdCase, m_abCases[i]);
    for (int g = 0; g < kNombreDeGroupes; ++g)
        DDX_Check(pDX, s_anIdTous[g], m_abTous[g]);
    DDX_Text(pDX, 32679, m_nNbCycles);
    DDX_Text(pDX, 32680, m_nTempo);
}

BOOL CDlgParamTesteur::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        for (int g = 0; g < kNombreDeGroupes; ++g) {
            if (id != s_anIdTous[g])
                continue;
            // The group follows its "All" box; the other boxes go back to
            // the values last exchanged.
            const BOOL coche = IsDlgButtonChecked(id) == BST_CHECKED;
            m_abTous[g] = coche;
            for (int i = 0; i < s_nNombreDeCases; ++i)
                if (s_aCases[i].nGroupe == g)
                    m_abCases[i] = coche;
            UpdateData(FALSE);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

CString CDlgParamTesteur::ConstruireListeModules() const
{
    // Starts from all zeros, so rows without a box are stored as '0'; ticking box 32659, for
    // example, puts '1' at index 23.
    CString liste('0', TESTEUR_NOMBRE_DE_LIGNES);
    for (int i = 0; i < s_nNombreDeCases; ++i)
        if (m_abCases[i])
            liste.SetAt(s_aCases[i].nLigne, '1');
    return liste;
}

void CDlgParamTesteur::OnOK()
{
    // An entry that fails the exchange, such as letters in a number field, keeps the dialog open
    // and stores nothing.
    if (!UpdateData(TRUE))
        return;
    EcrireListeModulesTesteur(ConstruireListeModules());
    EcrireNbCyclesTesteur(m_nNbCycles);
    EcrireTempoTesteur(m_nTempo);
    EndDialog(IDOK);
}
