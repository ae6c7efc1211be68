// Icons kept for drawing. The bars draw the same icons at every paint (the
// module bar all of its lines at each change of the line under the mouse),
// and under Wine loading one (finding it, making its colour and mask
// bitmaps) costs about ten times its drawing.
#include "icon_cache.h"

#include "common32_resources.h"

#include <map>
#include <mutex>
#include <tuple>

namespace {

struct Cle {
    HINSTANCE module;
    UINT id;
    int taille;
    bool operator<(const Cle& autre) const
    {
        return std::tie(module, id, taille) < std::tie(autre.module, autre.id, autre.taille);
    }
};

int TailleEffective(int taille)
{
    return taille > 0 ? taille : GetSystemMetrics(SM_CXICON);
}

class CIconesGardees {
public:
    // The kept icon, loaded now when it is not kept yet.
    HICON Donner(const Cle& cle)
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        if (auto trouve = m_icones.find(cle); trouve != m_icones.end())
            return trouve->second;
        HICON icone = ChargerIcone(cle.module, cle.id, cle.taille);
        if (icone)
            m_icones.emplace(cle, icone);
        return icone;
    }

    // The icons of a module that is no longer the language library.
    void Oublier(HINSTANCE module)
    {
        std::lock_guard<std::mutex> garde(m_verrou);
        std::erase_if(m_icones, [module](const auto& entree) {
            if (entree.first.module != module)
                return false;
            DestroyIcon(entree.second);
            return true;
        });
    }

private:
    std::mutex m_verrou;
    std::map<Cle, HICON> m_icones;
};

CIconesGardees& Icones()
{
    // The icons themselves go with the process.
    static CIconesGardees icones;
    return icones;
}

// The module holding the icon, when its icons may be kept: the program and
// the language library stay loaded (the language library's icons are let go
// when it changes); an extension library may be freed and its address
// reused by another.
bool ModuleGardable(UINT id, int taille, Cle& cle)
{
    HINSTANCE module = QLFindResourceHandle(id, RT_GROUP_ICON);
    if (!module || (module != GetModuleHandleA(nullptr) && module != DonneRessourcesLangue()))
        return false;
    cle = Cle{module, id, TailleEffective(taille)};
    return true;
}

} // namespace

HICON ChargerIcone(HINSTANCE module, UINT id, int taille)
{
    taille = TailleEffective(taille);
    return static_cast<HICON>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_ICON, taille, taille, 0));
}

HICON QLIconeGardee(UINT id, int taille)
{
    Cle cle{};
    return ModuleGardable(id, taille, cle) ? Icones().Donner(cle) : nullptr;
}

void OublierIconesGardees(HINSTANCE module)
{
    if (module)
        Icones().Oublier(module);
}
