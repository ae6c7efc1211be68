// The interface colours.
#include "common32_drawing.h"

#include "common32_settings.h"

namespace {

// One entry of the name table below; nom points to a string literal, so nothing has to be freed.
struct CouleurNommee {
    const char* nom;
    COLORREF couleur;
};

// The library's own shades; the bars' default is the pale blue of the suite.
constexpr COLORREF kBosse = RGB(198, 214, 236);
constexpr COLORREF kCreux = RGB(236, 241, 248);

// Built-in values, searched by DonneCouleurDuLogiciel. COLOR_BOSSE and COLOR_CREUX give the
// library's shades here, whereas DonneCouleurDeFondBosse and DonneCouleurDeFondCreux let a setting
// override them.
const CouleurNommee kCouleurs[] = {
    {"COLOR_DEFAULTBKG", RGB(212, 208, 200)},
    {"COLOR_INTERFACE_DEFAULTACTIVE", RGB(255, 255, 255)},
    {"COLOR_INTERFACE_DEFAULTINACTIVE", RGB(226, 226, 226)},
    {"COLOR_INTERFACE_DEFAULTCURRENT", RGB(255, 255, 204)},
    {"COLOR_LISTBOXMC_FRGCOLOR1", RGB(255, 255, 255)},
    {"COLOR_LISTBOXMC_FRGCOLOR2", RGB(238, 242, 250)},
    {"COLOR_LISTBOXMC_BKGCOLOR", RGB(255, 255, 255)},
    {"COLOR_BOSSE", kBosse},
    {"COLOR_CREUX", kCreux},
};

// A colour is stored as one integer with red in the low byte: RGB(198, 214, 236) is 0xECD6C6. The
// mask clears the top byte, so a stored -1 reads as white. Nothing is cached here; each call asks
// for the setting again.
COLORREF Lire(const char* section, const char* cle, COLORREF defaut)
{
    return static_cast<COLORREF>(LireApplicationIni(section, cle, static_cast<int>(defaut))) & 0xFFFFFF;
}

} // namespace

COLORREF DonneCouleurDeTexteInversee(COLORREF fond)
{
    // Perceived brightness (ITU-R BT.601 weights), 0 to 255000.
    unsigned luminance = GetRValue(fond) * 299u + GetGValue(fond) * 587u + GetBValue(fond) * 114u;
    // Mid grey (128, 128, 128) gives exactly 128000 and gets black text; pure red gives 76245 and
    // gets white.
    return luminance >= 128000u ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// The name is matched without regard to case. A null or unknown name yields the system's button
// face colour, so callers cannot detect a misspelt name from the result.
COLORREF DonneCouleurDuLogiciel(const char* nom)
{
    if (nom) {
        for (const CouleurNommee& c : kCouleurs)
            if (lstrcmpiA(c.nom, nom) == 0)
                return c.couleur;
    }
    return GetSysColor(COLOR_BTNFACE);
}

COLORREF DonneCouleurDeFondBosse()
{
    return Lire("Propriétés\\BarreDeBoutonDeModule", "BkgColor", kBosse);
}

COLORREF DonneCouleurDeFondCreux()
{
    return Lire("Propriétés\\Interface", "CouleurFondCreux", kCreux);
}

COLORREF DonneCouleurDeFondDialogue()
{
    return Lire("Propriétés\\Dialogues", "BkgColor", DonneCouleurDuLogiciel("COLOR_DEFAULTBKG"));
}

COLORREF DonneCouleurDeFondEditActif()
{
    return Lire("Propriétés\\Interface", "CouleurChampActif", DonneCouleurDuLogiciel("COLOR_INTERFACE_DEFAULTACTIVE"));
}

COLORREF DonneCouleurDeFondEditInactif()
{
    return Lire("Propriétés\\Interface", "CouleurChampInactif",
                DonneCouleurDuLogiciel("COLOR_INTERFACE_DEFAULTINACTIVE"));
}

COLORREF DonneCouleurDeFondEditCourant()
{
    return Lire("Propriétés\\Interface", "CouleurChampCourant",
                DonneCouleurDuLogiciel("COLOR_INTERFACE_DEFAULTCURRENT"));
}
