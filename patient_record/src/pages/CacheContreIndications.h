#pragma once
// The drug database's contra-indication classes kept in "CINDVIDAL.TXT" of
// the application folder: a first line with the version of the drug
// database that wrote it, then one line "code<TAB>label" per class under the
// root class, depth first, each code once. The file is built again when it
// is missing or its version is not the database's; walking the class tree
// at every display would be slow.

#include <set>
#include <string>

#include "afx.h"
#include "common32_listboxmc.h"
#include "records.h"

struct VidalUser;

inline constexpr char kFichierCINDVIDAL[] = "CINDVIDAL.TXT";
inline constexpr char kClasseRacine[] = "CI99999";

class CCacheContreIndications {
public:
    // The access object of DRUGLINK.dll (taken when null) and the file's
    // folder (the application folder when empty).
    explicit CCacheContreIndications(VidalUser* vidal = nullptr, const char* dossier = nullptr);

    CString Chemin() const { return m_strChemin; }
    // TRUE when the file may be read as it is: the drug database is absent
    // or out of date (each with its message: the file stays in use), or the
    // file's first line is the database's version.
    BOOL CINDVIDALEstAJour();
    // Builds the file from the class tree; FALSE (with the message) when the
    // drug database answers that it is out of date, or when the file could
    // not be written whole (the old one then stays).
    BOOL RegenererCINDVIDAL();
    // The rows of the list from the file, checked against the patient's
    // stored codes (blanks around each removed); view mode: only the checked
    // ones. Answers the number of checked rows.
    int LireContreIndicationsVidal(CQLListBoxMC& liste, const TBilanMedical& bilan, bool seulementCoches) const;

private:
    void ParcourirClassesVidal(const CString& texte);
    // The whole text in a file beside the cache, moved over it once written.
    BOOL EcrireCINDVIDAL(const CString& texte) const;
    CString Version() const;

    VidalUser* m_pVidal;
    CString m_strChemin;
    CString m_strTexte;
    std::set<std::string> m_codesEcrits;
};

// The contra-indication list of the medical page in drug-database form:
// the file read when it is up to date, otherwise built first. Answers the
// number of checked rows.
int RemplirContreIndicationsVidal(CQLListBoxMC& liste, const TBilanMedical& bilan, bool seulementCoches);
