/*
 * Stores and retrieves the entries exchanged between processes as lines of text in mailbox files.
 * A change is three decimal numbers; a user's text is the letter M followed by sender and text in
 * hexadecimal. Writers append a line under an exclusive lock, and the owner reads and empties the
 * file under the same lock, so no entry falls between the two. Both parsers receive the whole
 * content and skip the lines that are not theirs.
 */
#include "boite_reseau.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace reseau {

namespace {

// An open file handle, closed on every way out.
class Poignee {
public:
    explicit Poignee(HANDLE h) : m_h(h) {}
    ~Poignee()
    {
        if (m_h != INVALID_HANDLE_VALUE)
            CloseHandle(m_h);
    }
    Poignee(const Poignee&) = delete;
    Poignee& operator=(const Poignee&) = delete;
    HANDLE get() const { return m_h; }
    bool valide() const { return m_h != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_h;
};

// The exclusive lock of the whole file, for one access. Another process holds
// it only for the time of one read or one write: wait for it, two seconds at
// most.
class Verrou {
public:
    explicit Verrou(HANDLE fichier) : m_fichier(fichier)
    {
        // 200 attempts with 10 ms between them; a blocking lock would have no time limit.
        for (int essai = 0; essai < 200; ++essai) {
            OVERLAPPED position{};
            // The range starts at 0 and reaches far beyond the end of the file, so it also covers
            // bytes about to be appended.
            if (LockFileEx(m_fichier, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                           &position)) {
                m_tenu = true;
                return;
            }
            Sleep(10);
        }
    }
    ~Verrou()
    {
        if (m_tenu) {
            // Unlocking needs the same start and length as locking.
            OVERLAPPED position{};
            UnlockFileEx(m_fichier, 0, MAXDWORD, MAXDWORD, &position);
        }
    }
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;
    bool tenu() const { return m_tenu; }

private:
    HANDLE m_fichier;
    bool m_tenu = false;
};

// Moves the cursor past the number only on success.
bool LireNombre(const char*& curseur, DWORD& valeur)
{
    while (*curseur == ' ')
        ++curseur;
    // A digit is required because strtoull also accepts a sign and would turn "-1" into a huge
    // value.
    if (*curseur < '0' || *curseur > '9')
        return false;
    char* fin = nullptr;
    unsigned long long lu = std::strtoull(curseur, &fin, 10);
    // 4294967296 is refused instead of wrapping to 0; a longer number saturates in strtoull and is
    // refused too.
    if (lu > MAXDWORD)
        return false;
    valeur = static_cast<DWORD>(lu);
    curseur = fin;
    return true;
}

// The lines of the text that end with a line feed, without their line end.
std::vector<std::string> LignesCompletes(const std::string& texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos)
            break; // a line is complete only with its line end
        std::string ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        lignes.push_back(std::move(ligne));
    }
    return lignes;
}

// Two digits per byte keep spaces and line ends of a text from breaking the line: an A followed by
// a line feed becomes "410A".
std::string EnHex(const std::string& texte)
{
    static const char kChiffres[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(texte.size() * 2);
    // Unsigned, since an accented character would otherwise give a negative index.
    for (unsigned char c : texte) {
        hex += kChiffres[c >> 4];
        hex += kChiffres[c & 0x0F];
    }
    return hex;
}

int ValeurHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The result may be partly filled when this fails; the caller drops it.
bool DepuisHex(const std::string& hex, std::string& texte)
{
    if (hex.size() % 2 != 0)
        return false;
    texte.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int fort = ValeurHex(hex[i]), faible = ValeurHex(hex[i + 1]);
        if (fort < 0 || faible < 0)
            return false;
        texte += static_cast<char>(fort * 16 + faible);
    }
    return true;
}

} // namespace

std::string FormaterMessage(const std::string& expediteur, const std::string& texte)
{
    // Cut before the encoding, so the limit counts bytes of text and not hexadecimal digits.
    return "M " + EnHex(expediteur) + " " + EnHex(texte.substr(0, kLongueurMessageMax)) + "\r\n";
}

std::vector<MessageTexte> LireMessages(const std::string& texte)
{
    std::vector<MessageTexte> messages;
    for (const std::string& ligne : LignesCompletes(texte)) {
        if (ligne.size() < 2 || ligne[0] != 'M' || ligne[1] != ' ')
            continue;
        // The search starts after "M ": in "M 504F535445 53616C7574" the sender is POSTE and the
        // text Salut.
        const size_t separateur = ligne.find(' ', 2);
        if (separateur == std::string::npos)
            continue;
        MessageTexte message;
        // The length is checked again on arrival. A damaged line is skipped and the following ones
        // are still read.
        if (!DepuisHex(ligne.substr(2, separateur - 2), message.expediteur) ||
            !DepuisHex(ligne.substr(separateur + 1), message.texte) || message.texte.size() > kLongueurMessageMax)
            continue;
        messages.push_back(std::move(message));
    }
    return messages;
}

std::string FormaterChangement(const Changement& changement)
{
    // Three numbers of up to ten digits, two spaces, the line end and the final zero take 35 bytes
    // at most.
    char ligne[48];
    std::snprintf(ligne, sizeof ligne, "%lu %lu %lu\r\n", static_cast<unsigned long>(changement.cle),
                  static_cast<unsigned long>(changement.code), static_cast<unsigned long>(changement.detail));
    return ligne;
}

std::vector<Changement> LireChangements(const std::string& texte)
{
    std::vector<Changement> changements;
    for (const std::string& ligne : LignesCompletes(texte)) {
        Changement c;
        const char* curseur = ligne.c_str();
        // The numbers must fill the line exactly. A text message fails at once on its letter M.
        if (LireNombre(curseur, c.cle) && LireNombre(curseur, c.code) && LireNombre(curseur, c.detail) &&
            *curseur == '\0')
            changements.push_back(c);
    }
    return changements;
}

std::string NomBoiteDuProcessus()
{
    char poste[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD taille = sizeof poste;
    if (!GetComputerNameA(poste, &taille))
        std::snprintf(poste, sizeof poste, "POSTE");
    char nom[64];
    // The process id keeps several processes of one computer apart: id 4660 on POSTE gives
    // "POSTE-00001234.boite".
    std::snprintf(nom, sizeof nom, "%s-%08lX.boite", poste, static_cast<unsigned long>(GetCurrentProcessId()));
    return nom;
}

// Drops the folder and the extension; the process id remains part of the name.
std::string PosteDeLaBoite(const std::string& boite)
{
    const size_t separateur = boite.find_last_of("\\/");
    std::string nom = separateur == std::string::npos ? boite : boite.substr(separateur + 1);
    const size_t point = nom.rfind('.');
    return point == std::string::npos ? nom : nom.substr(0, point);
}

std::vector<std::string> BoitesDuDossier(const std::string& dossierReseau)
{
    std::vector<std::string> boites;
    WIN32_FIND_DATAA trouve{};
    HANDLE recherche = FindFirstFileA((dossierReseau + "*.boite").c_str(), &trouve);
    if (recherche == INVALID_HANDLE_VALUE)
        return boites;
    do {
        if (!(trouve.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            boites.push_back(dossierReseau + trouve.cFileName);
    } while (FindNextFileA(recherche, &trouve));
    FindClose(recherche);
    return boites;
}

HANDLE OuvrirBoitePropre(const std::string& chemin)
{
    // CREATE_ALWAYS empties a file left under the same name by an earlier process. Others may read
    // and write but not delete, which is how DeposerDansBoite recognises a mailbox in use.
    return CreateFileA(chemin.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

ContenuBoite ReleverBoite(HANDLE boite)
{
    // Held until the return, so no line can be appended between the reading and the emptying,
    // where it would be lost.
    Verrou verrou(boite);
    if (!verrou.tenu())
        return {}; // busy: the changes wait for the next read
    LARGE_INTEGER taille{};
    if (!GetFileSizeEx(boite, &taille) || taille.QuadPart <= 0)
        return {};
    std::string texte(static_cast<size_t>(taille.QuadPart), '\0');
    SetFilePointer(boite, 0, nullptr, FILE_BEGIN);
    DWORD lus = 0;
    // A failed read returns before the emptying, so the entries stay for the next attempt.
    if (!ReadFile(boite, texte.data(), static_cast<DWORD>(texte.size()), &lus, nullptr))
        return {};
    texte.resize(lus);
    // Every complete line is taken; a line cut short (a writer that died in
    // the middle of it) is dropped with the rest.
    SetFilePointer(boite, 0, nullptr, FILE_BEGIN);
    // Cuts the file at the current position, which has just been set to its start.
    SetEndOfFile(boite);
    return {LireChangements(texte), LireMessages(texte)};
}

bool DeposerDansBoite(const std::string& chemin, const std::string& ligne)
{
    // Its owner holds a live mailbox without delete sharing: the removal
    // succeeds only on a mailbox that nobody holds any more.
    if (DeleteFileA(chemin.c_str()))
        return false;
    // OPEN_EXISTING, so a mailbox whose owner has just left is not created again without an owner.
    Poignee boite(CreateFileA(chemin.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!boite.valide())
        return false;
    // Declared after the handle and so released before it is closed.
    Verrou verrou(boite.get());
    if (!verrou.tenu())
        return false;
    // The end is looked up only under the lock, as another writer may have moved it during the
    // wait. The returned value alone can also be a valid position, so the error code decides.
    if (SetFilePointer(boite.get(), 0, nullptr, FILE_END) == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
        return false;
    DWORD ecrits = 0;
    // A partial write counts as a failure.
    return WriteFile(boite.get(), ligne.data(), static_cast<DWORD>(ligne.size()), &ecrits, nullptr) &&
           ecrits == ligne.size();
}

} // namespace reseau
