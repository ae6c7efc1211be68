// The two records of the Sidexis exchange file, built in memory.
#include "fichier_sidexis.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The practitioner field holds at most this many bytes before its NUL.
constexpr size_t kLongueurPraticien = 11;

std::string EnOEM(const CString& texte)
{
    std::string oem = texte.str();
    if (!oem.empty())
        ::CharToOemBuffA(texte, oem.data(), static_cast<DWORD>(oem.size()));
    return oem;
}

// DD.MM.YYYY; empty when the four bytes read as one number are 0 or -1.
std::string DateDeNaissance(const TDateNaissance& date)
{
    std::int32_t brute = 0;
    static_assert(sizeof brute == sizeof date);
    std::memcpy(&brute, &date, sizeof brute);
    if (brute == 0 || brute == -1)
        return std::string();
    CString texte;
    texte.Format("%02.2d.%02.2d.%04.4d", date.Jour, date.Mois, date.Annee);
    return texte.str();
}

std::string Identifiant(const TPatient& patient, bool parNumeroSecu)
{
    if (parNumeroSecu)
        return AfxFieldText(patient.NumeroSecu).str();
    CString numero;
    numero.Format("%d", patient.Numero);
    return numero.str();
}

// One record of that kind with those fields; nothing when it is too long.
std::optional<std::string> Enregistrement(char genre, const std::vector<std::string>& champs)
{
    std::string corps;
    corps += genre;
    corps += '\0';
    for (const std::string& champ : champs) {
        corps += champ;
        corps += '\0';
    }
    corps += "\r\n";
    const size_t longueur = 2 + corps.size();
    if (longueur > kTailleMaximaleEnregistrementSidexis)
        return std::nullopt;
    std::string enregistrement;
    enregistrement += static_cast<char>(longueur & 0xFF);
    enregistrement += static_cast<char>((longueur >> 8) & 0xFF);
    return enregistrement + corps;
}

} // namespace

std::optional<std::string> ConstruitFichierSidexis(const TPatient& patient, const TPraticien& praticien,
                                                   const TDemandeSidexis& demande)
{
    const std::string nom = EnOEM(AfxFieldText(patient.Nom));
    const std::string prenom = EnOEM(AfxFieldText(patient.Prenom));
    const std::string naissance = DateDeNaissance(patient.DateNaissance);
    const std::string identifiant = Identifiant(patient, demande.parNumeroSecu);
    // The sex byte of the record is not what Sidexis is told.
    const std::string sexe = patient.NumeroSecu[0] == '2' ? "F" : "M";
    const std::string praticienOEM = EnOEM(AfxFieldText(praticien.Nom)).substr(0, kLongueurPraticien);

    const SYSTEMTIME& t = demande.instant;
    CString jour, heure;
    jour.Format("%02u.%02u.%04u", t.wDay, t.wMonth, t.wYear);
    heure.Format("%02u:%02u:%02u", t.wHour, t.wMinute, t.wSecond);

    const auto n = Enregistrement('N', {nom, prenom, naissance, identifiant, sexe, praticienOEM});
    const auto a = Enregistrement('A', {nom, prenom, naissance, identifiant, demande.station.str(), jour.str(), heure.str()});
    if (!n || !a)
        return std::nullopt;
    return *n + *a;
}
