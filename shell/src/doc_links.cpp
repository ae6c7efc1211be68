// The external program links that module-bar entries start. Each link reads
// its settings at every call; a link that is not set up starts nothing.
#include "QUARTELIS32Doc.h"

#include <vector>

#include "common32.h"

namespace {

// Starts the program of a link section's "Executable" setting, when set.
void LancerExecutableDeLiaison(const char* section, const char* defaut = "")
{
    CString programme = LireApplicationIni(section, "Executable", defaut);
    if (!programme.IsEmpty())
        RunExternalProcess(programme, std::vector<CString>{});
}

} // namespace

void CQUARTELIS32Doc::LiaisonORBImaging()
{
    LancerExecutableDeLiaison("Liaison\\ORB-Imaging", DonneCheminApplication() + "ORB-Imaging.EXE");
}

BOOL CQUARTELIS32Doc::LancerLiaisonImagerie(int n)
{
    // The imaging links in their fixed order; the n-th active one starts.
    static constexpr const char* kSections[] = {
        "Liaison\\VixWin", "Liaison\\Sidexis", "Liaison\\TrophyW", "Liaison\\FrameGrab",
        "Liaison\\Visrad", "Liaison\\Digora", "Liaison\\Mediadent", "Liaison\\Dxis",
        "Liaison\\DentAView", "Liaison\\Planmeca", "Liaison\\ORB-Imaging", "Liaison\\Arakis"};
    int rang = 0;
    for (const char* section : kSections) {
        if (LireApplicationIni(section, "Active", 0) == 0)
            continue;
        if (rang++ == n) {
            LancerExecutableDeLiaison(section);
            return TRUE;
        }
    }
    return FALSE;
}

void CQUARTELIS32Doc::LiaisonNemotec() { LancerExecutableDeLiaison("Liaison\\Nemotec"); }
void CQUARTELIS32Doc::LiaisonNCeph() { LancerExecutableDeLiaison("Liaison\\NCeph"); }
void CQUARTELIS32Doc::LiaisonPictureVault() { LancerExecutableDeLiaison("Liaison\\PictureVault"); }
void CQUARTELIS32Doc::LiaisonSkullTracer() { LancerExecutableDeLiaison("Liaison\\SkullTracer"); }
void CQUARTELIS32Doc::LiaisonLaboratoire() { LancerExecutableDeLiaison("Liaison\\Laboratoire"); }
