/*
 * Gives tests the journal lines appended since a reader was constructed. The constructor notes the
 * file size; each later read takes the bytes past it, cuts them into lines and tab-separated
 * fields, then decodes each field. The noted size never moves, so repeated calls return the
 * earlier lines again, and a reader has to be made before the action it observes.
 */
#include "services_journal.h"

#include <windows.h>

#include "support/app_folder.h"

namespace qxperiphery {

namespace {

std::string Chemin() { return qxtest::BinPath("Services.log"); }

std::string LireDepuis(unsigned long long debut)
{
    // Sharing for writing lets the journal be read while another process holds it open to append.
    HANDLE fichier = CreateFileA(Chemin().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (fichier == INVALID_HANDLE_VALUE)
        return {};
    std::string texte;
    LARGE_INTEGER taille{};
    if (GetFileSizeEx(fichier, &taille) && static_cast<unsigned long long>(taille.QuadPart) > debut) {
        LARGE_INTEGER position{};
        position.QuadPart = static_cast<LONGLONG>(debut);
        SetFilePointerEx(fichier, position, nullptr, FILE_BEGIN);
        texte.resize(static_cast<size_t>(taille.QuadPart - static_cast<LONGLONG>(debut)));
        DWORD lus = 0;
        ReadFile(fichier, texte.data(), static_cast<DWORD>(texte.size()), &lus, nullptr);
        // Cut to what was really read, zero bytes when the read fails, so no padding is taken for
        // text.
        texte.resize(lus);
    }
    CloseHandle(fichier);
    return texte;
}

// Only capital hex digits count; -1 makes the caller keep a sequence such as "%e9" unchanged.
int Chiffre(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string DecoderChamp(const std::string& champ)
{
    std::string resultat;
    for (size_t i = 0; i < champ.size(); ++i) {
        // "%E9" gives 14 * 16 + 9 = 233, while "100%" and "%4G" stay literal.
        if (champ[i] == '%' && i + 2 < champ.size() && Chiffre(champ[i + 1]) >= 0 && Chiffre(champ[i + 2]) >= 0) {
            resultat += static_cast<char>(Chiffre(champ[i + 1]) * 16 + Chiffre(champ[i + 2]));
            i += 2;
        } else {
            resultat += champ[i];
        }
    }
    return resultat;
}

LecteurJournal::LecteurJournal()
{
    // With no journal yet the start stays 0, so one created later is read whole.
    WIN32_FILE_ATTRIBUTE_DATA infos{};
    if (GetFileAttributesExA(Chemin().c_str(), GetFileExInfoStandard, &infos))
        m_debut = (static_cast<unsigned long long>(infos.nFileSizeHigh) << 32) | infos.nFileSizeLow;
}

std::vector<LigneJournal> LecteurJournal::Nouvelles() const
{
    std::vector<LigneJournal> lignes;
    const std::string texte = LireDepuis(m_debut);
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find("\r\n", debut);
        // An unfinished last line is left out; a later call returns it once its line end is there.
        if (fin == std::string::npos)
            break;
        LigneJournal ligne;
        size_t champ = debut;
        while (true) {
            size_t tab = texte.find('\t', champ);
            // A tab past the line end belongs to a later line. Splitting comes before decoding, so
            // a "%09" stays inside its field.
            if (tab == std::string::npos || tab > fin) {
                ligne.push_back(DecoderChamp(texte.substr(champ, fin - champ)));
                break;
            }
            ligne.push_back(DecoderChamp(texte.substr(champ, tab - champ)));
            champ = tab + 1;
        }
        lignes.push_back(ligne);
        debut = fin + 2;
    }
    return lignes;
}

std::vector<LigneJournal> LecteurJournal::Nouvelles(const std::string& service, const std::string& operation) const
{
    std::vector<LigneJournal> choisies;
    for (const LigneJournal& ligne : Nouvelles()) {
        if (ligne.size() >= 2 && ligne[0] == service && ligne[1] == operation)
            choisies.push_back(ligne);
    }
    return choisies;
}

} // namespace qxperiphery
