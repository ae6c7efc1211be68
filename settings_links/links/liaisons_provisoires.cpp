// The links whose own launcher is not built yet start their program bare,
// from the "Executable" setting of their section; a link that names no
// program starts nothing. Each moves to a file of its own with its launcher.
#include "QUARTELIS32Doc.h"

#include <vector>

#include "common32.h"

namespace {

void LancerExecutableDeLiaison(const char* section, const char* defaut = "")
{
    CString programme = LireApplicationIni(section, "Executable", defaut);
    if (!programme.IsEmpty())
        RunExternalProcess(programme, std::vector<CString>{});
}

} // namespace

void CQUARTELIS32Doc::LiaisonFrameGrab() { LancerExecutableDeLiaison("Liaison\\FrameGrab"); }
void CQUARTELIS32Doc::LiaisonDigora() { LancerExecutableDeLiaison("Liaison\\Digora"); }

void CQUARTELIS32Doc::LiaisonORBImaging()
{
    LancerExecutableDeLiaison("Liaison\\ORB-Imaging", DonneCheminApplication() + "ORB-Imaging.EXE");
}

void CQUARTELIS32Doc::LiaisonNemotec() { LancerExecutableDeLiaison("Liaison\\Nemotec"); }
void CQUARTELIS32Doc::LiaisonNCeph() { LancerExecutableDeLiaison("Liaison\\NCeph"); }
void CQUARTELIS32Doc::LiaisonPictureVault() { LancerExecutableDeLiaison("Liaison\\PictureVault"); }
void CQUARTELIS32Doc::LiaisonSkullTracer() { LancerExecutableDeLiaison("Liaison\\SkullTracer"); }
void CQUARTELIS32Doc::LiaisonLaboratoire() { LancerExecutableDeLiaison("Liaison\\Laboratoire"); }
