// The drug-database link: a small fixed catalogue behind the access object,
// its state taken from the settings store at every call (see druglink.h).
#include "druglink.h"

#include "common32_resources.h"
#include "common32_settings.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

enum class Etat { Absent, Perime, Utilisable };

// The comparison ignores letter case, and a missing or unknown value falls through to Absent, so
// the link is usable only when the setting says so.
Etat EtatCourant()
{
    CString etat = LireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_ETAT, "");
    if (etat.CompareNoCase(DRUGLINK_ETAT_UTILISABLE) == 0)
        return Etat::Utilisable;
    if (etat.CompareNoCase(DRUGLINK_ETAT_PERIME) == 0)
        return Etat::Perime;
    return Etat::Absent;
}

// Lower case in the ANSI code page, so that accented letters compare too.
std::string EnMinuscules(std::string_view texte)
{
    // CharLowerBuffA changes the buffer in place, hence the copy. It takes a length, so the text
    // need not be NUL-terminated.
    std::string copie(texte);
    if (!copie.empty())
        CharLowerBuffA(copie.data(), static_cast<DWORD>(copie.size()));
    return copie;
}

// An empty texte would match every label, so the searches refuse it before calling. "as" matches
// "Gastrite, sans précision" because the text may stand anywhere in the label.
bool Contient(std::string_view libelle, std::string_view texte)
{
    return EnMinuscules(libelle).find(EnMinuscules(texte)) != std::string::npos;
}

// One row is one parent-to-child link, not one class: CI00400 has two rows because it stands under
// both CI00100 and CI00300.
struct TClasse {
    const char* parent;
    const char* code;
    const char* libelle;
    // Written by hand, so it must equal the number of rows whose parent is this code, on each row
    // of the class. CI00300 has 2, its rows for CI00400 and CI00310.
    int nbEnfants;
};

// The contra-indication tree, in the order the database gives the children.
constexpr TClasse kClasses[] = {
    {"CI99999", "CI00100", "Insuffisance rénale", 1},
    {"CI99999", "CI00200", "Grossesse", 0},
    {"CI99999", "CI00300", "Allergie aux anesthésiques locaux", 2},
    {"CI00100", "CI00400", "Troubles du rythme cardiaque", 1},
    {"CI00300", "CI00400", "Troubles du rythme cardiaque", 1},
    {"CI00300", "CI00310", "Allergie à la lidocaïne", 0},
    {"CI00400", "CI00410", "Bradycardie sévère", 0},
};

// All six levels must be given, with "" for an absent one: DonneHierarchieCode reads the first
// character of each, and a level left out would be a null pointer.
struct TPathologie {
    const char* code;
    const char* libelle;
    // Labels of the six levels of the classification; empty = no such level.
    const char* niveaux[6];
};

// RechercheLibelle numbers its answers by position in this table, so inserting or moving a row
// changes the numbers callers receive.
constexpr TPathologie kPathologies[] = {
    {"J45.0", "Asthme à prédominance allergique",
     {"CIM-10", "Maladies de l'appareil respiratoire", "Maladies chroniques des voies respiratoires inférieures",
      "Asthme", "Asthme à prédominance allergique", "Asthme allergique extrinsèque"}},
    {"J45.9", "Asthme, sans précision",
     {"CIM-10", "Maladies de l'appareil respiratoire", "Maladies chroniques des voies respiratoires inférieures",
      "Asthme", "Asthme, sans précision", "Asthme tardif"}},
    {"K29.7", "Gastrite, sans précision",
     {"CIM-10", "Maladies de l'appareil digestif", "Maladies de l'oesophage, de l'estomac et du duodénum",
      "Gastrite et duodénite", "Gastrite, sans précision", "Gastrite chronique"}},
    {"K02.1", "Carie de la dentine",
     {"CIM-10", "Maladies de l'appareil digestif", "Maladies de la cavité buccale, des glandes salivaires et des maxillaires",
      "Caries dentaires", "Carie de la dentine", ""}},
    {"I10", "Hypertension essentielle (primitive)",
     {"CIM-10", "Maladies de l'appareil circulatoire", "Maladies hypertensives", "Hypertension essentielle", "", ""}},
    {"E11.9", "Diabète sucré non insulino-dépendant, sans complication",
     {"CIM-10", "Maladies endocriniennes, nutritionnelles et métaboliques", "Diabète sucré",
      "Diabète sucré non insulino-dépendant", "Diabète sucré non insulino-dépendant, sans complication", ""}},
};

struct TAllergie {
    const char* code;
    const char* libelle;
};

constexpr TAllergie kSubstances[] = {
    {"S0101", "Saccharose"},   {"S0202", "Pénicilline G"}, {"S0203", "Pénicilline V"},
    {"S0304", "Amoxicilline"}, {"S0405", "Lidocaïne"},     {"S0406", "Articaïne"},
};

constexpr TAllergie kClassesAllergie[] = {
    {"A0010", "Pénicillines"},
    {"A0020", "Anesthésiques locaux de type amide"},
    {"A0030", "Anti-inflammatoires non stéroïdiens"},
    {"A0040", "Sulfamides antibactériens"},
};

// The answers, kept until the next call of the same operation.
std::string g_hierarchie;
std::string g_informations;
std::string g_enfants;
std::string g_libelles;
std::string g_substances;
std::string g_classesAllergie;
// Starts true so that DerniereRechercheVide answers nonzero before any search.
bool g_derniereRechercheVide = true;

const char* FinExploitation()
{
    return DRUGLINK_FIN_EXPLOITATION;
}

// A missing count reads as 0, so the first call after a deletion writes 1.
void CompteRequeteClasses()
{
    int n = LireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_REQUETES, 0);
    EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_REQUETES, n + 1);
}

// The answer is cleared before the checks, so a refused call gives an empty text and not a null
// pointer or the previous answer. The code must match exactly, letter case included.
const char* __stdcall DonneHierarchieCode(const char* code, int domaine)
{
    g_hierarchie.clear();
    if (EtatCourant() != Etat::Utilisable || !code || domaine != DRUGLINK_DOMAINE_CIM10)
        return g_hierarchie.c_str();
    for (const TPathologie& p : kPathologies) {
        if (std::strcmp(p.code, code) != 0)
            continue;
        // Writes twelve tab-separated fields whatever the depth, so labels keep their even
        // positions. An absent level leaves both its fields empty: for I10, levels 4 and 5 add
        // only four tabs after "Hypertension essentielle" and its code. Each level present carries
        // the pathology's own code, not a code of that level.
        for (int niveau = 0; niveau < 6; ++niveau) {
            if (niveau > 0)
                g_hierarchie += '\t';
            g_hierarchie += p.niveaux[niveau];
            g_hierarchie += '\t';
            if (p.niveaux[niveau][0])
                g_hierarchie += p.code;
        }
        break;
    }
    return g_hierarchie.c_str();
}

// Only RechercheLibelle changes this flag; the two allergy searches leave it as it was.
int __stdcall DerniereRechercheVide()
{
    return g_derniereRechercheVide ? 1 : 0;
}

const char* __stdcall DonneInformations()
{
    switch (EtatCourant()) {
    case Etat::Perime:
        // The setting's text is copied into the global string within this statement, because the
        // temporary CString is destroyed at its end.
        g_informations = LireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_INFORMATIONS, FinExploitation()).GetString();
        break;
    case Etat::Utilisable:
        // Three tabs come before the version, which puts it in field 3 counting from 0.
        g_informations = "VIDAL\tBase de substitution\tQuartex\t";
        g_informations += LireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_VERSION, DRUGLINK_VERSION_DEFAUT).GetString();
        g_informations += "\tFR";
        break;
    case Etat::Absent:
        g_informations.clear();
        break;
    }
    return g_informations.c_str();
}

const char* __stdcall DonneEnfants(const char* classe, int domaine)
{
    // Counted before the state and arguments are looked at, so refused calls and those made in the
    // out-of-date state count too.
    CompteRequeteClasses();
    g_enfants.clear();
    Etat etat = EtatCourant();
    // Tested before the arguments, so the out-of-date text is answered even for a null class or
    // another domain.
    if (etat == Etat::Perime) {
        g_enfants = FinExploitation();
        return g_enfants.c_str();
    }
    if (etat != Etat::Utilisable || !classe || domaine != DRUGLINK_DOMAINE_CLASSES)
        return g_enfants.c_str();
    // Answers direct children only, in table order; a caller walks the tree by asking again with
    // each code. CI00100 gives one line: "Troubles du rythme cardiaque", 1, CI00400.
    for (const TClasse& c : kClasses) {
        if (std::strcmp(c.parent, classe) != 0)
            continue;
        g_enfants += c.libelle;
        g_enfants += '\t';
        g_enfants += std::to_string(c.nbEnfants);
        g_enfants += '\t';
        g_enfants += c.code;
        g_enfants += '\n';
    }
    return g_enfants.c_str();
}

const char* __stdcall RechercheLibelle(const char* texte, int debut, int mode, int domaine)
{
    g_libelles.clear();
    // Set before the checks, so a refused search also counts as one that found nothing.
    g_derniereRechercheVide = true;
    if (EtatCourant() != Etat::Utilisable || !texte || !texte[0] || domaine != DRUGLINK_DOMAINE_CIM10)
        return g_libelles.c_str();
    int numero = 0;
    for (const TPathologie& p : kPathologies) {
        // Counts each row before the filter, so the number is the place in the table and not among
        // the matches: "carie" gives a single line numbered 4.
        ++numero;
        if (!Contient(p.libelle, texte))
            continue;
        g_libelles += std::to_string(numero) + "\tCIM10\t" + p.code + '\t' + p.libelle + '\n';
    }
    g_derniereRechercheVide = g_libelles.empty();
    return g_libelles.c_str();
}

// Lines "number\tlabel\tcode\tkind\n"; the text of string 80711 when empty.
template <std::size_t N>
const char* RechercheAllergies(std::string& resultat, const TAllergie (&liste)[N], const char* texte,
                               const char* genre)
{
    resultat.clear();
    if (EtatCourant() == Etat::Utilisable && texte && texte[0]) {
        int numero = 0;
        for (const TAllergie& a : liste) {
            ++numero;
            if (Contient(a.libelle, texte))
                resultat += std::to_string(numero) + '\t' + a.libelle + '\t' + a.code + '\t' + genre + '\n';
        }
    }
    // Reached not only when no label matches but also for a null or empty text and when the link
    // is not usable, so callers get the same message in all these cases.
    if (resultat.empty()) {
        CString rien = QLLoadString(80711);
        rien.Trim();
        resultat = rien.GetString();
    }
    return resultat.c_str();
}

const char* __stdcall RechercheSubstances(const char* texte)
{
    // Each search has its own string, so a class search does not overwrite a substance answer
    // still in use. "lido" gives number 5, Lidocaïne, S0405, S.
    return RechercheAllergies(g_substances, kSubstances, texte, "S");
}

const char* __stdcall RechercheClassesAllergie(const char* texte)
{
    return RechercheAllergies(g_classesAllergie, kClassesAllergie, texte, "C");
}

// Value-initialisation zeroes the reserved words and Detecte, which stays 0 until GetVidalUser
// sets it. Each pointer must go in its named member, as callers rely on the fixed offsets.
VidalUser g_vidal = [] {
    VidalUser v{};
    v.DonneHierarchieCode = &DonneHierarchieCode;
    v.DerniereRechercheVide = &DerniereRechercheVide;
    v.DonneInformations = &DonneInformations;
    v.DonneEnfants = &DonneEnfants;
    v.RechercheLibelle = &RechercheLibelle;
    v.RechercheSubstances = &RechercheSubstances;
    v.RechercheClassesAllergie = &RechercheClassesAllergie;
    return v;
}();

} // namespace

// Each call returns the same block and refreshes Detecte, which is 1 for an out-of-date
// installation as well. A caller that keeps the pointer sees the old Detecte until the next call
// here, while the operations read the state for themselves.
extern "C" VidalUser* __cdecl GetVidalUser()
{
    g_vidal.Detecte = EtatCourant() == Etat::Absent ? 0u : 1u;
    return &g_vidal;
}
