#include "data/PlayList.h"

#include <windows.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

#include "common32.h"
#include "datastore.h"

namespace {

constexpr char kMarqueurSansLecture[] = "MP_RDV";
constexpr char kClePreferencesLecteur[] = "Software\\Microsoft\\MediaPlayer\\Preferences";
constexpr char kDossierListes[] = "PlayList";
constexpr char kTitreDuLecteur[] = "Windows Media";
constexpr int kNombreDAttentes = 3;
constexpr DWORD kAttenteMs = 2000;
// The texts of the data file are in the interface's single-byte code page.
constexpr UINT kPageDeCode = 1252;

constexpr int kClePatient = 2;
constexpr int kCleRendezVous = 0;

// The appointment extension's texts: the media path, then a second text
// that is not empty when the appointment carries media.
constexpr std::size_t kDebutMedia = 4;
constexpr std::size_t kTailleMedia = 1024;
constexpr std::size_t kDebutSecondTexte = 1028;
constexpr std::size_t kTailleSecondTexte = offsetof(TAgendaEx, Date) - kDebutSecondTexte;
static_assert(kDebutMedia + kTailleMedia == kDebutSecondTexte);
static_assert(kDebutSecondTexte + kTailleSecondTexte <= sizeof(TAgendaEx));

// A text of a fixed field: up to its terminator or the field's end.
std::string TexteDuChamp(const TAgendaEx& extension, std::size_t debut, std::size_t taille)
{
    const char* champ = reinterpret_cast<const char*>(&extension) + debut;
    return std::string(champ, strnlen(champ, taille));
}

// The marker is left in place; without it the buffer's text is emptied.
bool LectureSupprimee()
{
    char* zone = DonneZoneEchange();
    if (!zone)
        return true;
    if (std::string_view(zone, strnlen(zone, sizeof(TZoneEchange))).compare(kMarqueurSansLecture) == 0)
        return true;
    zone[0] = 0;
    return false;
}

// The player repeats the playlist.
void LecteurEnBoucle()
{
    HKEY cle = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kClePreferencesLecteur, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &cle,
                          nullptr) != ERROR_SUCCESS)
        return;
    const DWORD enBoucle = 1;
    ::RegSetValueExA(cle, "ModeLoop", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&enBoucle), sizeof enBoucle);
    ::RegCloseKey(cle);
}

int MinutesDuJour(DATE date, int& jour, int& mois, int& annee)
{
    int heure = 0, minute = 0, seconde = 0;
    if (!DecomposeDate(date, jour, mois, annee, heure, minute, seconde))
        return -1;
    return heure * 60 + minute;
}

// The key of the patient's appointment of later today; with several, the
// last one read on the patient key.
std::optional<std::uint32_t> RendezVousPlusTardAujourdhui(CBtrieveAgenda& agenda, std::int32_t patient)
{
    const TJourHeure maintenant = DATEtoJourHeure();
    int jour = 0, mois = 0, annee = 0;
    const int minutesMaintenant = MinutesDuJour(UINT32toDATE(maintenant.jour, maintenant.heure), jour, mois, annee);

    CSilenceStatuts silence(agenda, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    std::optional<std::uint32_t> retenu;
    for (int statut = agenda.GetEqual(kClePatient, static_cast<long>(patient));
         statut == BT_OK && agenda.RendezVous().NumeroPatient == static_cast<std::uint32_t>(patient);
         statut = agenda.GetNext()) {
        const TAgenda& rdv = agenda.RendezVous();
        int j = 0, m = 0, a = 0;
        const int minutes = MinutesDuJour(UINT32toDATE(rdv.Date, rdv.Heure), j, m, a);
        if (j == jour && m == mois && a == annee && minutes > minutesMaintenant)
            retenu = rdv.Cle;
    }
    return retenu;
}

// The media paths of the appointment, in the table's order from its first
// extension to the end of the table.
std::vector<std::string> MediasDuRendezVous(CBtrieveAgendaEx& extensions, std::uint32_t cle)
{
    std::vector<std::string> medias;
    for (int statut = extensions.GetEqual(kCleRendezVous, static_cast<long>(cle)); statut == BT_OK;
         statut = extensions.GetNext())
        if (extensions.Extension().Cle == cle)
            medias.push_back(TexteDuChamp(extensions.Extension(), kDebutMedia, kTailleMedia));
    return medias;
}

bool FichierLisible(const CString& chemin)
{
    HANDLE fichier = ::CreateFileA(chemin, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fichier == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(fichier);
    return true;
}

// Written whole: a temporary file of the same folder moved over the old one,
// so that the player never reads half a list.
void EcrireEnEntier(const CString& dossier, const CString& chemin, const std::string& texte)
{
    ::CreateDirectoryA(dossier, nullptr);
    const CString provisoire = chemin + ".tmp";
    HANDLE fichier = ::CreateFileA(provisoire, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fichier == INVALID_HANDLE_VALUE)
        return;
    DWORD ecrits = 0;
    const BOOL ecrit = ::WriteFile(fichier, texte.data(), static_cast<DWORD>(texte.size()), &ecrits, nullptr) &&
                       ecrits == texte.size();
    ::CloseHandle(fichier);
    if (!ecrit || !::MoveFileExA(provisoire, chemin, MOVEFILE_REPLACE_EXISTING))
        ::DeleteFileA(provisoire);
}

// The system's player of the file: no owner window, shown normally; the
// call returns once the shell handed the file over. No message of the
// shell's own (missing handler) reaches the user.
bool OuvrirParLeLecteur(const CString& chemin)
{
    SHELLEXECUTEINFOA execution{};
    execution.cbSize = sizeof execution;
    execution.fMask = SEE_MASK_FLAG_DDEWAIT | SEE_MASK_FLAG_NO_UI;
    execution.hwnd = nullptr;
    execution.lpVerb = "open";
    execution.lpFile = chemin;
    execution.nShow = SW_SHOWNORMAL;
    if (::ShellExecuteExA(&execution))
        return true;
    LogLastErrorFileGestion("Ouverture de la liste de lecture " + chemin);
    return false;
}

// Once the player shows its window in front, it goes to the task bar. A
// player that hangs cannot hold the record: the minimising is not awaited.
void ReduireLeLecteur()
{
    for (int essai = 0; essai < kNombreDAttentes; ++essai) {
        ::Sleep(kAttenteMs);
        HWND devant = ::GetForegroundWindow();
        char titre[512] = {};
        if (devant && ::GetWindowTextA(devant, titre, sizeof titre) > 0 && std::strstr(titre, kTitreDuLecteur)) {
            ::ShowWindowAsync(devant, SW_MINIMIZE);
            return;
        }
    }
}

} // namespace

std::string ValeurAttributXml(std::string_view texte)
{
    std::string valeur;
    valeur.reserve(texte.size());
    for (char c : texte) {
        const auto octet = static_cast<unsigned char>(c);
        switch (c) {
        case '&': valeur += "&amp;"; continue;
        case '<': valeur += "&lt;"; continue;
        case '>': valeur += "&gt;"; continue;
        case '"': valeur += "&quot;"; continue;
        default: break;
        }
        if (octet >= 0x20 && octet < 0x80) {
            valeur += c;
        } else if (octet >= 0x80 || octet == '\t' || octet == '\n' || octet == '\r') {
            wchar_t caractere = 0;
            if (::MultiByteToWideChar(kPageDeCode, 0, &c, 1, &caractere, 1) == 1) {
                char reference[16];
                std::snprintf(reference, sizeof reference, "&#%u;", static_cast<unsigned>(caractere));
                valeur += reference;
            }
        }
        // Other control characters cannot stand in an XML text at all.
    }
    return valeur;
}

std::string TexteDeLaListeDeLecture(std::uint32_t cleRendezVous, const std::vector<std::string>& medias)
{
    const std::string cle = std::to_string(cleRendezVous);
    std::string texte = "<smil>\n<head>\n<title>" + cle + "</title>\n</head>\n<body>\n<seq>\n";
    for (const std::string& media : medias)
        texte += "<media src=\"" + ValeurAttributXml(media) + "\"/>\n";
    texte += "</seq>\n</body>\n</smil>";
    return texte;
}

void LanceLaListeDeLectureDuRendezVous(std::int32_t numeroPatient)
{
    if (LectureSupprimee())
        return;
    LecteurEnBoucle();

    // A record not yet numbered has no appointment: appointments without a
    // patient must not give it theirs.
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    CBtrieveAgendaEx* extensions = GetBtrieveAgendaEx();
    if (numeroPatient <= 0 || !agenda || !extensions)
        return;
    const std::optional<std::uint32_t> cle = RendezVousPlusTardAujourdhui(*agenda, numeroPatient);
    if (!cle)
        return;

    CSilenceStatuts silence(extensions, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    if (extensions->GetEqual(kCleRendezVous, static_cast<long>(*cle)) != BT_OK ||
        TexteDuChamp(extensions->Extension(), kDebutSecondTexte, kTailleSecondTexte).empty())
        return;

    // Without an application folder the list would land in whatever the
    // current folder is.
    const CString application = DonneCheminApplication(0);
    if (application.IsEmpty())
        return;
    const CString dossier = application + kDossierListes;
    CString chemin;
    chemin.Format("%s\\%u.wpl", dossier.GetString(), static_cast<unsigned>(*cle));
    // A list written before is played as it is.
    if (!FichierLisible(chemin))
        EcrireEnEntier(dossier, chemin, TexteDeLaListeDeLecture(*cle, MediasDuRendezVous(*extensions, *cle)));

    if (OuvrirParLeLecteur(chemin))
        ReduireLeLecteur();
}
