#pragma once
// CControleTarifs: the tariff-consistency check of the fee tables.
//
// It walks the key letters (general parameters), the act parameters and the
// patients' care acts from 1 January 2002 on, and finds the amounts that hold
// a fraction below one cent or that disagree with the price computed from
// their key letter's value and coefficient. Mode 1 writes the corrections it
// can make; mode 0 changes nothing and writes a report of what it found into
// "CONTROLTARIFS.LOG" of the data folder.
//
// It runs on a worker thread (CCtrlTarifsThread) and reaches its window only
// by posted messages: WMU_PROGRESSION_TITRE at the start of each phase, with
// a title buffer that the receiver frees with LibererTitreProgression, and
// WMU_PROGRESSION with the progress from 0 to 200. The data library's table
// objects are shared by the whole process: while the job runs, no other
// thread may use them (the caller waits in CWorkThread::AttendreFinTravail).

#include "afx.h"
#include "record_fields.h"
#include "records.h"

#include <array>
#include <vector>

// The title buffers of WMU_PROGRESSION_TITRE: 256 bytes, allocated by the
// job, released by the window that received them.
constexpr int TAILLE_TITRE_PROGRESSION = 256;
void LibererTitreProgression(LPARAM lParam);
// Title buffers allocated and not released yet, in the whole process.
long TitresProgressionEnCirculation();

// Status of one amount of a finding.
enum StatutMontant : int {
    STATUT_AUCUN = 0,
    STATUT_PRIX_DEPASSE_2 = 1,   // above the price by at most 2.00, reference code: set to the price
    STATUT_SOUS_LE_PRIX = 2,     // below the price: set to the price
    STATUT_ARRONDI = 3,          // a fraction below one cent: rounded
    STATUT_MONTANT_NUL = 4,      // 0 while the price is positive
    STATUT_NON_AUTORISE = 5,     // above the price, not allowed by the table file
    STATUT_HORS_TABLE = 6,       // above the price, key letter not in the table file
    STATUT_SANS_FD = 7,          // above the price by more than 2.00 without "FD"
    STATUT_CODE_DIFFERENT = 8,   // equal to the price, code other than the reference code
};

class CControleTarifs {
public:
    // fenetre: the window of the progress messages (may be null).
    explicit CControleTarifs(HWND fenetre);
    virtual ~CControleTarifs();
    CControleTarifs(const CControleTarifs&) = delete;
    CControleTarifs& operator=(const CControleTarifs&) = delete;

    // The whole job. 1 when it ran to its end, 0 when it was stopped (missing
    // table file, refused update). In mode 0 the reports go to the texts given
    // (either may be null).
    int Executer(int mode, CString* pAnomalies, CString* pCorrections);

    // One table each; the findings stay in the lists. In mode 1 each is
    // followed by its updates.
    void ControlerLettresCles(int mode);
    void ControlerParamActes(int mode);
    void ControlerActesSPO(int mode);

    // The check of an act's amount against its price: 1 when nothing was
    // found (nouveau = the amount), 0 when a status was set. texte may be null.
    int ControlerActe(const char* lettreCle, Montant montant, Montant prix, const char* codeMontant, int& statut,
                      Montant& nouveau, const char* texte);
    // The price of a coefficient of a key letter on that day (0: today), in
    // that currency, to the nearest cent; 0 for an unknown key letter.
    Montant CalculerPrixActe(const char* lettreCle, UINT32 coefficient, const char* devise, UINT32 jour);
    // The key letter's flag in the table file: 1 when it is "1", 0 otherwise,
    // -1 when the key letter is absent. A missing file stops the job.
    int ChercherDansTable7(const char* lettreCle);

    static void ArrondirSiNecessaire(Montant montant, Montant& nouveau, int& statut);
    static void MajMontant(int statut, Montant montant, Montant& destination);
    static BOOL EstModifie(int statut);

    // The two reports of the findings (mode 0).
    void ConstruireRapport(CString& anomalies, CString& corrections);
    static CString LigneSeparation(UINT titre);
    static CString FormaterChamp(const char* code, const CString& libelle, int statut, const CString& avant,
                                 const CString& apres);
    // Replaces the report file; FALSE after telling the user it failed.
    BOOL EcrireJournal(const CString& texte);
    void ViderListes();

    // A finding: the record as read, the copy with the corrected amounts and
    // the status of each amount (one for care acts).
    template <class T>
    struct TConstat {
        T avant;
        T apres;
        std::array<int, 2> statuts;
    };
    const std::vector<TConstat<TParamGeneraux>>& ConstatsLettresCles() const { return m_lettresCles; }
    const std::vector<TConstat<TParamActes>>& ConstatsParamActes() const { return m_paramActes; }
    const std::vector<TConstat<TActesSPO>>& ConstatsActesSPO() const { return m_actesSPO; }

private:
    void PosterTitre(const char* titre) const;
    void PosterProgression(long fait, long total) const;
    [[noreturn]] void ArreterSurMiseAJourRefusee() const;

    HWND m_hFenetre;
    CString m_strCategorieLettresCles;  // field 0 of string 6004
    CString m_strCodeReference;         // field 1 of string 6036
    std::vector<TConstat<TParamGeneraux>> m_lettresCles;
    std::vector<TConstat<TParamActes>> m_paramActes;
    std::vector<TConstat<TActesSPO>> m_actesSPO;
};
