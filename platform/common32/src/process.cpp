// Command lines and the start of other programs.
#include "common32_process.h"

#include "common32_folders.h"
#include "common32_log.h"

#include <string>

namespace {

bool ABesoinDeGuillemets(const std::string& argument)
{
    return argument.empty() || argument.find_first_of(" \t\n\v\"") != std::string::npos;
}

// The characters of a value placed between quotation marks: a quotation mark
// is escaped with the backslashes before it; the backslashes at the end are
// doubled when a quotation mark follows them (the closing one).
std::string EchapperEntreGuillemets(const std::string& valeur, bool guillemetApres)
{
    std::string sortie;
    size_t barres = 0;
    for (char c : valeur) {
        if (c == '\\') {
            ++barres;
            continue;
        }
        if (c == '"')
            sortie.append(barres * 2 + 1, '\\');
        else
            sortie.append(barres, '\\');
        barres = 0;
        sortie += c;
    }
    sortie.append(guillemetApres ? barres * 2 : barres, '\\');
    return sortie;
}

std::string Proteger(const std::string& argument)
{
    if (!ABesoinDeGuillemets(argument))
        return argument;
    return "\"" + EchapperEntreGuillemets(argument, true) + "\"";
}

bool EstSansDossier(const CString& chemin)
{
    return chemin.FindOneOf("\\/:") < 0;
}

CString DossierDe(const CString& chemin)
{
    int separateur = chemin.ReverseFind('\\');
    if (separateur < 0)
        separateur = chemin.ReverseFind('/');
    return separateur > 0 ? chemin.Left(separateur + 1) : CString();
}

// The program file to start: a bare name is taken from the application folder.
CString CheminDuProgramme(const char* programme)
{
    CString chemin = programme ? programme : "";
    chemin.Trim();
    if (!chemin.IsEmpty() && EstSansDossier(chemin)) {
        CString dossier = DonneCheminApplication(0);
        if (dossier.IsEmpty()) {
            char module[MAX_PATH] = "";
            DWORD n = GetModuleFileNameA(nullptr, module, MAX_PATH);
            dossier = DossierDe(CString(module, static_cast<int>(n)));
        }
        chemin = dossier + chemin;
    }
    return chemin;
}

BOOL Demarrer(const char* programme, const CString& arguments, HANDLE* processus)
{
    if (processus)
        *processus = nullptr;
    CString chemin = CheminDuProgramme(programme);
    if (chemin.IsEmpty() || chemin.Find('"') >= 0) {
        SetLastError(ERROR_INVALID_NAME);
        LogLastErrorFileGestion("Lancement d'un programme sans nom valide");
        SetLastError(ERROR_INVALID_NAME);
        return FALSE;
    }
    std::string ligne = "\"" + chemin.str() + "\"";
    if (!arguments.IsEmpty())
        ligne += " " + arguments.str();
    CString dossier = DossierDe(chemin);
    STARTUPINFOA demarrage{};
    demarrage.cb = sizeof demarrage;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(chemin, ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        dossier.IsEmpty() ? nullptr : dossier.GetString(), &demarrage, &info)) {
        DWORD erreur = GetLastError();
        // The program, never its arguments: they may carry a patient's data.
        LogLastErrorFileGestion("Lancement de " + chemin);
        SetLastError(erreur);
        return FALSE;
    }
    CloseHandle(info.hThread);
    if (processus)
        *processus = info.hProcess;
    else
        CloseHandle(info.hProcess);
    return TRUE;
}

} // namespace

CString ProtegeArgument(const char* argument)
{
    return CString(Proteger(argument ? argument : ""));
}

CString ConstruitLigneDeCommande(const char* programme, const std::vector<CString>& arguments)
{
    // The program name is read up to the next quotation mark, without escapes.
    std::string ligne = "\"" + std::string(programme ? programme : "") + "\"";
    for (const CString& argument : arguments)
        ligne += " " + Proteger(argument.str());
    return CString(ligne);
}

CString RemplaceParametresLigneDeCommande(const char* modele, const std::vector<CString>& valeurs)
{
    std::string m = modele ? modele : "";
    std::string sortie;
    bool entreGuillemets = false;
    // The last character written is the quotation mark that closed a quoted part.
    bool apresFermeture = false;
    size_t barres = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        char c = m[i];
        if (c == '%' && i + 1 < m.size() && m[i + 1] == '%') {
            sortie += '%';
            ++i;
            barres = 0;
            apresFermeture = false;
            continue;
        }
        if (c == '%' && i + 1 < m.size() && m[i + 1] >= '1' && m[i + 1] <= '9') {
            size_t index = static_cast<size_t>(m[i + 1] - '1');
            std::string valeur = index < valeurs.size() ? valeurs[index].str() : std::string();
            // Backslashes of the text right before the value join it, since
            // they escape a quotation mark the value may start with.
            sortie.erase(sortie.size() - barres);
            valeur.insert(0, barres, '\\');
            i += 1;
            bool guillemetApres = i + 1 < m.size() && m[i + 1] == '"';
            if (entreGuillemets) {
                sortie += EchapperEntreGuillemets(valeur, guillemetApres);
            } else if (!ABesoinDeGuillemets(valeur)) {
                sortie += EchapperEntreGuillemets(valeur, guillemetApres);
            } else {
                // Quotation marks may open and close inside one argument, so a
                // value glued to a quoted part of the text joins that part:
                // two quotation marks in a row would be read as a literal one.
                if (apresFermeture)
                    sortie.pop_back();
                else
                    sortie += '"';
                if (guillemetApres) {
                    ++i; // the text's opening quotation mark: its part goes on
                    bool fermeture = i + 1 < m.size() && m[i + 1] == '"';
                    sortie += EchapperEntreGuillemets(valeur, fermeture);
                    entreGuillemets = true;
                } else {
                    sortie += EchapperEntreGuillemets(valeur, true) + "\"";
                }
            }
            barres = 0;
            apresFermeture = false;
            continue;
        }
        apresFermeture = false;
        if (c == '\\') {
            ++barres;
        } else {
            if (c == '"' && barres % 2 == 0) {
                entreGuillemets = !entreGuillemets;
                apresFermeture = !entreGuillemets;
            }
            barres = 0;
        }
        sortie += c;
    }
    return CString(sortie);
}

BOOL RunExternalProcess(const char* programme, const char* arguments)
{
    return Demarrer(programme, arguments ? arguments : "", nullptr);
}

BOOL RunExternalProcess(const char* programme, const std::vector<CString>& arguments, HANDLE* processus)
{
    std::string ligne;
    for (const CString& argument : arguments) {
        if (!ligne.empty())
            ligne += ' ';
        ligne += Proteger(argument.str());
    }
    return Demarrer(programme, CString(ligne), processus);
}
