// The imaging-link dispatcher: the two imaging entries of the module bar
// start the first and the second of the imaging links that are switched on,
// counted in a fixed order whatever order they were switched on in.
#include "QUARTELIS32Doc.h"

#include <iterator>

#include "common32.h"
#include "datastore.h"
#include "liaison_vixwin.h"

namespace {

constexpr UINT kTexteDroitRefuse = 30750;
// The rights of the first and the second imaging entry.
constexpr int kDroitsDesEntrees[] = {68, 69};

struct TLiaisonImagerie {
    const char* section;
    void (*lancer)(CQUARTELIS32Doc&);
};

// The fixed order of the links; each section's "Active" switches it on.
constexpr TLiaisonImagerie kLiaisons[] = {
    {"Liaison\\VixWin", [](CQUARTELIS32Doc& d) { DemarrerVixWin(d); }},
    {"Liaison\\Sidexis", [](CQUARTELIS32Doc& d) { d.LiaisonSidexis(); }},
    {"Liaison\\TrophyW", [](CQUARTELIS32Doc& d) { d.LiaisonTrophy(); }},
    {"Liaison\\FrameGrab", [](CQUARTELIS32Doc& d) { d.LiaisonFrameGrab(); }},
    {"Liaison\\Visrad", [](CQUARTELIS32Doc& d) { d.LiaisonVisrad(); }},
    {"Liaison\\Digora", [](CQUARTELIS32Doc& d) { d.LiaisonDigora(); }},
    {"Liaison\\Mediadent", [](CQUARTELIS32Doc& d) { d.LiaisonMediadent(); }},
    {"Liaison\\Dxis", [](CQUARTELIS32Doc& d) { d.LiaisonDxis(); }},
    {"Liaison\\DentAView", [](CQUARTELIS32Doc& d) { d.LiaisonDentAView(); }},
    {"Liaison\\Planmeca", [](CQUARTELIS32Doc& d) { d.LiaisonPlanmeca(); }},
    {"Liaison\\ORB-Imaging", [](CQUARTELIS32Doc& d) { d.LiaisonORBImaging(); }},
    {"Liaison\\Arakis", [](CQUARTELIS32Doc& d) { d.LiaisonArakis(); }},
};
static_assert(std::size(kLiaisons) == 12);

bool DroitsParUtilisateur(const TUtilisateur& utilisateur)
{
    CFileCabinet* cabinet = GetFileCabinet();
    return cabinet && cabinet->Cabinet().DroitsUtilisateurs != 0 && utilisateur.Numero != -1;
}

} // namespace

BOOL CQUARTELIS32Doc::LancerLiaisonImagerie(int n)
{
    if (DroitsParUtilisateur(m_Utilisateur)) {
        const bool entreeConnue = n == 0 || n == 1;
        if (!entreeConnue || !VerifieDroitUtilisateur(kDroitsDesEntrees[n], 0, &m_Utilisateur)) {
            AfxMessageBox(QLLoadString(kTexteDroitRefuse));
            return FALSE;
        }
    }
    // Every link is looked at; at most the n-th of those that are on starts.
    const TLiaisonImagerie* choisie = nullptr;
    int rang = 0;
    for (const TLiaisonImagerie& liaison : kLiaisons) {
        if (LireApplicationIni(liaison.section, "Active", 0) == 0)
            continue;
        if (rang == n)
            choisie = &liaison;
        ++rang;
    }
    if (!choisie)
        return FALSE;
    choisie->lancer(*this);
    return TRUE;
}

void CQUARTELIS32Doc::LiaisonArakis()
{
    // The Arakis slot counts like the others and starts nothing.
}
