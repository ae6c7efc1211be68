// The data-set switch and the module timing tester: the main frame over a
// plain window, a workstation's data file, the French language library and
// the program's templates; the dialogs and boxes are answered by the test.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <regex>
#include <string>
#include <vector>

#include "DlgParamTesteur.h"
#include "MainFrm.h"
#include "MotDePasse.h"
#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "datastore.h"
#include "jeux_de_donnees.h"
#include "module_table.h"
#include "poste_en_processus.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "testeur_parametres.h"

using namespace qxtest;

namespace {

// The path is fixed and lies outside the test's own folder, so SetUp deletes the file to keep
// lines of an earlier test out of the next one.
constexpr char kJournal[] = "c:/testeur.log";
constexpr char kModuleRefus[] = "FixtureRefus.dll";
constexpr UINT kChangerJeu = 30570;

// Expected messages are loaded by id from the language library, so a test compares against the
// text the program itself would show.
std::string Texte(UINT id)
{
    return QLLoadString(id).GetString();
}

// A file that cannot be opened gives an empty list, not a failure: a test that needs content must
// compare the lines themselves.
std::vector<std::string> LignesDe(const std::string& chemin)
{
    std::vector<std::string> lignes;
    std::ifstream fichier(chemin);
    for (std::string ligne; std::getline(fichier, ligne);) {
        // The empty test comes first because back() on an empty string is undefined.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        lignes.push_back(ligne);
    }
    return lignes;
}

// True for a folder as well as for a file, which the copy test relies on to check that a subfolder
// was not created.
bool Existe(const std::string& chemin)
{
    return ::GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void EcrireFichier(const std::string& chemin, const std::string& contenu)
{
    // The temporary stream is closed at the end of the statement, so the content is on disk when
    // the function returns. Binary mode keeps the bytes as given.
    std::ofstream(chemin, std::ios::binary) << contenu;
}

std::string Liste(std::initializer_list<int> lignes, int longueur = TESTEUR_NOMBRE_DE_LIGNES)
{
    // Parentheses give a string of that many zeros. Liste({1}, 4) returns "0100". Every row must
    // be below the length, since the writes that follow are not bounds-checked.
    std::string liste(longueur, '0');
    for (int ligne : lignes)
        liste[ligne] = '1';
    return liste;
}

class Jeux : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environnement =
            std::make_unique<PosteEnProcessus>("test_jeux", PosteEnProcessus::Ressources::LangueEtProgramme);
        // A failed assertion here skips the test body, but TearDown still runs, with the document
        // and frame pointers still null.
        ASSERT_TRUE(m_environnement->Pret());
        // Constructing the document opens the tables, so the workstation's environment must be
        // ready before it.
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreDeTest>();
        ASSERT_TRUE(m_cadre->Creer());
        // Code that asks the application for its main window now gets the test frame; TearDown has
        // to withdraw this pointer.
        AfxGetApp()->m_pMainWnd = m_cadre.get();
        m_document->m_bAucunUtilisateur = TRUE;
        m_document->m_Utilisateur.Numero = -1;
        // Settings are removed before the test as well as after it, so a run that was interrupted
        // cannot leave its list or cycles to this one.
        OublierReglages();
        ::DeleteFileA(kJournal);
    }
    void TearDown() override
    {
        OublierReglages();
        // The application must let go of the frame before it is destroyed. The document then goes
        // before the environment that holds its data file.
        AfxGetApp()->m_pMainWnd = nullptr;
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }

    // The document's command, through its message map.
    void ChangerDeJeu() { ASSERT_TRUE(m_document->OnCmdMsg(kChangerJeu, CN_COMMAND, nullptr, nullptr)); }
    static void OublierReglages()
    {
        const CString fichier = DonneCheminApplication() + "TESTEUR.INI";
        // The profile functions may keep the file in memory: the section goes first.
        ::WritePrivateProfileStringA("Testeur", nullptr, nullptr, fichier);
        ::DeleteFileA(fichier);
    }

    // Declared in creation order: if TearDown did not run, the members would still be destroyed in
    // reverse, frame first and environment last.
    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
};

// --- settings of the tester ---

TEST_F(Jeux, ReglagesDuTesteurRelusTelsQuEcrits)
{
    // With no settings file, the readers fall back to an empty list and to zeros.
    EXPECT_EQ(LireListeModulesTesteur(), "");
    EXPECT_EQ(LireNbCyclesTesteur(), 0);
    EXPECT_EQ(LireTempoTesteur(), 0);

    // The first, a middle and the last of the hundred rows, so a list cut or shifted by one
    // character would be noticed.
    const std::string liste = Liste({0, 24, 99});
    EcrireListeModulesTesteur(liste.c_str());
    EcrireNbCyclesTesteur(3);
    EcrireTempoTesteur(250);
    EXPECT_EQ(std::string(LireListeModulesTesteur().GetString()), liste);
    EXPECT_EQ(LireNbCyclesTesteur(), 3);
    EXPECT_EQ(LireTempoTesteur(), 250);
}

TEST_F(Jeux, DialogueDuTesteurLitLeFichierSeulementAvecCentCaracteres)
{
    struct Cas {
        int longueur;
        bool lu;
    };
    // Only the length differs between the two cases. At 99 characters the whole file is ignored,
    // so the 4 cycles and the delay of 20 must read as 0 too.
    for (const Cas& cas : {Cas{100, true}, Cas{99, false}}) {
        SCOPED_TRACE(cas.longueur);
        // Row 24 is "Recettes", row 32 a disabled box.
        EcrireListeModulesTesteur(Liste({0, 24, 32}, cas.longueur).c_str());
        EcrireNbCyclesTesteur(4);
        EcrireTempoTesteur(20);
        CDlgParamTesteur dialogue;
        for (int i = 0; i < CDlgParamTesteur::s_nNombreDeCases; ++i) {
            const auto& boite = CDlgParamTesteur::s_aCases[i];
            // Row 32 is set in the list but left out here: a disabled box must not come up ticked.
            const bool attendu = cas.lu && (boite.nLigne == 0 || boite.nLigne == 24);
            EXPECT_EQ(dialogue.m_abCases[i] != FALSE, attendu) << "box " << boite.nIdCase;
        }
        EXPECT_EQ(dialogue.m_nNbCycles, cas.lu ? 4 : 0);
        EXPECT_EQ(dialogue.m_nTempo, cas.lu ? 20 : 0);
    }
}

TEST_F(Jeux, ChaqueCaseDonneSaLigneDansUneListeDeCentCaracteres)
{
    // Pairs of box identifier and row. Identifiers do not follow the order of the rows: 32658
    // gives row 24 and 32659 gives row 23.
    const std::vector<std::pair<int, int>> attendues = {
        {32642, 0}, {32649, 1}, {32655, 7}, {32643, 10}, {32648, 15}, {32658, 24}, {32659, 23},
        {32660, 20}, {32661, 22}, {32671, 21}, {32670, 30}, {32665, 41}, {32677, 49}};
    for (const auto& [idCase, ligne] : attendues) {
        SCOPED_TRACE(idCase);
        // A new dialog for each pair starts with no box ticked, as SetUp removed the settings, so
        // the list can hold only the row under test.
        CDlgParamTesteur dialogue;
        const auto* fin = CDlgParamTesteur::s_aCases + CDlgParamTesteur::s_nNombreDeCases;
        const auto* boite = std::find_if(CDlgParamTesteur::s_aCases, fin,
                                         [&](const auto& b) { return b.nIdCase == idCase; });
        ASSERT_NE(boite, fin);
        // The box's position in s_aCases is also its index in m_abCases; neither the identifier
        // nor the row can be used as that index.
        dialogue.m_abCases[boite - CDlgParamTesteur::s_aCases] = TRUE;
        EXPECT_EQ(std::string(dialogue.ConstruireListeModules().GetString()), Liste({ligne}));
    }
    // With nothing ticked the list is still a hundred zeros, not an empty string, which keeps it
    // at the length the dialog accepts when reading.
    CDlgParamTesteur vide;
    EXPECT_EQ(std::string(vide.ConstruireListeModules().GetString()), Liste({}));
}

TEST_F(Jeux, CaseTousDefaitLesChangementsDesAutresEtOkEcritLeFichier)
{
    bool recettesApresTous = true;
    bool etatCivilApresTous = false;
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& dlg) {
        dlg.SetCheck(32658, true);  // "Recettes", not yet exchanged
        dlg.SetCheck(32681, true);  // "All" of the first group
        ::SendMessageA(dlg.Handle(), WM_COMMAND, MAKEWPARAM(32681, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dlg.Handle(), 32681)));
        // SendMessageA returns only after the click has been handled, so the boxes can be read at
        // once. The tick on 32658 must be lost and 32642, from the first group, must be set.
        recettesApresTous = dlg.IsChecked(32658);
        etatCivilApresTous = dlg.IsChecked(32642);
        dlg.SetText(32679, "3");
        dlg.SetText(32680, "7");
        dlg.Press(IDOK);
    });
    // Starting at -1, the outputs cannot pass for the 3 and 7 typed in the dialog unless they were
    // really written.
    int cycles = -1;
    int tempo = -1;
    BOOL modules[TESTEUR_NOMBRE_DE_LIGNES]{};
    DemanderParametresTesteur(&cycles, modules, &tempo);

    ASSERT_EQ(reponses.Pending(), 0u);
    EXPECT_FALSE(recettesApresTous);
    EXPECT_TRUE(etatCivilApresTous);
    // The first group covers rows 0 to 7. The same eight rows must appear in the file and in the
    // caller's array.
    EXPECT_EQ(std::string(LireListeModulesTesteur().GetString()), Liste({0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(cycles, 3);
    EXPECT_EQ(tempo, 7);
    for (int i = 0; i < TESTEUR_NOMBRE_DE_LIGNES; ++i)
        EXPECT_EQ(modules[i] != FALSE, i <= 7) << i;
}

TEST_F(Jeux, AnnulerLeDialogueNEcritRienEtLaisseLesSorties)
{
    DialogAnswerer reponses;
    reponses.ThenPress(IDCANCEL);
    // Recognisable values, and one row already set, so that any write to the outputs after a
    // cancel shows up below.
    int cycles = 9;
    int tempo = 8;
    BOOL modules[TESTEUR_NOMBRE_DE_LIGNES]{};
    modules[5] = TRUE;
    DemanderParametresTesteur(&cycles, modules, &tempo);
    EXPECT_EQ(reponses.Pending(), 0u);
    EXPECT_EQ(LireListeModulesTesteur(), "");
    EXPECT_EQ(cycles, 9);
    EXPECT_EQ(tempo, 8);
    EXPECT_TRUE(modules[5]);
}

// --- run of the tester ---

// The log's lines without their date, checked against the date format.
std::vector<std::string> TextesDuJournal()
{
    // Group 1 takes what follows the bar; the anchors reject a line that has anything before the
    // date.
    const std::regex date(R"(^[A-Za-z]+ \d{2} \d{2} \d{4} - \d{2}:\d{2}:\d{2} \| (.*)$)");
    std::vector<std::string> textes;
    for (const std::string& ligne : LignesDe(kJournal)) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(ligne, m, date)) << ligne;
        // After a failed match the result is empty, so the raw line is kept: the count stays right
        // and the later comparison shows the odd line.
        textes.push_back(m.size() > 1 ? m[1].str() : ligne);
    }
    return textes;
}

// These texts are compared character by character with the log, so their spelling must stay the
// one the tester writes.
const std::vector<std::string> kDebut = {std::string(47, '#'), "Demarage du testeur"};
// The first line is apart from the other three in a run that measured something: the average lines
// come between kFin[0] and kFin[1].
const std::vector<std::string> kFin = {"Affichage de la moyenne des temps pour chaque module",
                                       "Fin Affichage de la moyenne des temps", "Fin du testeur",
                                       std::string(47, '#')};

// The first list is taken by value, so appending to it leaves kDebut untouched for the next test.
std::vector<std::string> Joindre(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(Jeux, TesteurAnnuleOuSansCycleNeJournaliseQueLeCadre)
{
    {
        // Each run has its own block, so this answerer is gone before the next one is created.
        DialogAnswerer reponses;
        reponses.ThenPress(IDCANCEL);
        m_cadre->LancerTesteur();
        EXPECT_EQ(TextesDuJournal(), Joindre(kDebut, kFin));
    }
    {
        // A ticked module but no cycle: nothing is opened.
        EcrireListeModulesTesteur(Liste({0}).c_str());
        EcrireNbCyclesTesteur(0);
        DialogAnswerer reponses;
        reponses.ThenPress(IDOK);
        m_cadre->LancerTesteur();
        EXPECT_EQ(reponses.Pending(), 0u);
        // The same six lines as after the first run, and not twelve: each run starts the log
        // afresh.
        EXPECT_EQ(TextesDuJournal(), Joindre(kDebut, kFin));
        EXPECT_EQ(m_document->m_nModuleCourant, -1);
    }
}

TEST_F(Jeux, TesteurJournaliseChaqueOuvertureEtLaMoyenne)
{
    // A row of the dialog whose library is not in the application folder:
    // the opening fails, and its time still counts.
    int ligne = -1;
    // Stops at the first row that fits. The library name may be null or empty, or the filler
    // "XXX", and none of these would make a real failed opening.
    for (int i = 0; i < CDlgParamTesteur::s_nNombreDeCases && ligne < 0; ++i) {
        const auto& boite = CDlgParamTesteur::s_aCases[i];
        const char* bibliotheque = TableDesModules()[boite.nLigne].m_pszNomDll;
        if (boite.nGroupe >= 0 && bibliotheque && *bibliotheque && std::string(bibliotheque) != "XXX" &&
            !Existe(std::string(DonneCheminApplication().GetString()) + bibliotheque))
            ligne = boite.nLigne;
    }
    if (ligne < 0)
        GTEST_SKIP() << "every module library of the dialog is in the application folder";
    const char* dll = TableDesModules()[ligne].m_pszNomDll;
    const CString nom = dll ? dll : "";
    EcrireListeModulesTesteur(Liste({ligne}).c_str());
    EcrireNbCyclesTesteur(2);
    EcrireTempoTesteur(10);
    DialogAnswerer reponses;
    reponses.ThenPress(IDOK);  // what a failed opening shows is cancelled
    m_cadre->LancerTesteur();

    const std::vector<std::string> textes = TextesDuJournal();
    // Two opening lines, one line for each of the two cycles and four closing lines: at least 8.
    // Checking this first keeps the indexes below within the list.
    ASSERT_GE(textes.size(), kDebut.size() + 2 + kFin.size());
    EXPECT_EQ(std::vector<std::string>(textes.begin(), textes.begin() + 2), kDebut);
    EXPECT_EQ(textes[2], nom.GetString());
    EXPECT_EQ(textes[3], nom.GetString());
    EXPECT_EQ(textes[4], kFin[0]);
    // A total below the tick resolution gives no average line.
    const size_t moyennes = textes.size() - kDebut.size() - 2 - kFin.size();
    // What remains after the 8 fixed lines is the number of averages: 8 lines give 0, 9 give 1.
    // One module was ticked, so there cannot be more.
    ASSERT_LE(moyennes, 1u);
    if (moyennes == 1) {
        EXPECT_TRUE(std::regex_match(textes[5], std::regex("Le module " + std::string(nom.GetString()) +
                                                           " prend un temps moyen de \\d+Ms\\.")))
            << textes[5];
    }
    // Counted from the end, because an average line, when there is one, shifts these three by one
    // place.
    EXPECT_EQ(std::vector<std::string>(textes.end() - 3, textes.end()),
              std::vector<std::string>(kFin.begin() + 1, kFin.end()));
}

// --- data-set switch ---

TEST_F(Jeux, TexteDesMotsDePasseSepareLesDeuxParFF)
{
    CTexteMotsDePasseJeux texte;
    TexteMotsDePasseJeux(texte, "alpha", "beta");
    // The literal is split because "b" is a hexadecimal digit: written in one piece, the escape
    // would run on into "beta".
    EXPECT_EQ(std::string(texte.Texte()), "alpha\xFF" "beta");
    // The same object is filled again: the earlier text must be replaced, and two empty passwords
    // still leave the separator.
    TexteMotsDePasseJeux(texte, "", "");
    EXPECT_EQ(std::string(texte.Texte()), "\xFF");
    // Two full fields without their terminator are read to their end, no further.
    char plein1[25];
    char plein2[25];
    std::memset(plein1, 'a', sizeof plein1);
    std::memset(plein2, 'b', sizeof plein2);
    TexteMotsDePasseJeux(texte, plein1, plein2);
    // 25 characters, the separator and 25 more, 51 in all; reading past either field would
    // lengthen the text.
    EXPECT_EQ(std::string(texte.Texte()), std::string(25, 'a') + "\xFF" + std::string(25, 'b'));
}

// The copies of passwords made for a check live in their own storage, and
// that storage holds nothing of them once the copy has gone.
template <class Texte, class Remplir> void VerifierEffacement(Remplir remplir, const std::string& attendu)
{
    // The object is built in a buffer owned by the test, so its bytes can still be examined after
    // its destructor has run.
    alignas(Texte) unsigned char stockage[sizeof(Texte)];
    auto* texte = new (stockage) Texte;
    remplir(*texte);
    ASSERT_EQ(std::string(texte->Texte()), attendu);
    // Without the cast, the separator would compare as 255 on one side and -1 on the other where
    // char is signed, and the text would never be found.
    const auto memeOctet = [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); };
    // The text must first be found in the buffer, otherwise the zero check at the end would
    // succeed without proving anything.
    ASSERT_NE(std::search(stockage, stockage + sizeof stockage, attendu.begin(), attendu.end(), memeOctet),
              stockage + sizeof stockage)
        << "the text lives in the object itself, not in the heap";
    // Called by hand since placement new has no matching delete; the buffer itself stays until the
    // function ends.
    texte->~Texte();
    // Read as memory, not as the ended object, which the compiler may take
    // for indeterminate.
    const volatile unsigned char* octets = stockage;
    bool vide = true;
    for (std::size_t i = 0; i < sizeof(Texte); ++i)
        vide = vide && octets[i] == 0;
    EXPECT_TRUE(vide) << "nothing of the secret is left";
}

TEST_F(Jeux, LesCopiesDeMotsDePasseSontEffaceesQuandEllesDisparaissent)
{
    TCabinet cabinet{};
    AfxCopyField(cabinet.MotDePasseJeu1, "premier-secret");
    AfxCopyField(cabinet.MotDePasseJeu2, "second-secret");
    TPraticien praticien{};
    std::memset(praticien.MotDePasse[3], 'z', sizeof praticien.MotDePasse[3]);  // a full field
    VerifierEffacement<CTexteMotsDePasseJeux>(
        [&](CTexteMotsDePasseJeux& t) { TexteMotsDePasseJeux(t, cabinet.MotDePasseJeu1, cabinet.MotDePasseJeu2); },
        "premier-secret\xFFsecond-secret");
    VerifierEffacement<CMotDePasse>([&](CMotDePasse& t) { t.Ajouter(praticien.MotDePasse[3]); }, std::string(25, 'z'));
    VerifierEffacement<CMotDePasse>([&](CMotDePasse& t) { t.Ajouter(cabinet.MotDePasseJeu2); }, "second-secret");

    // A record's copy wiped in place.
    EffacerSecret(praticien.MotDePasse, sizeof praticien.MotDePasse);
    // The whole array of passwords is checked, not only entry 3 filled above.
    const auto* octets = reinterpret_cast<const unsigned char*>(praticien.MotDePasse);
    EXPECT_TRUE(std::all_of(octets, octets + sizeof praticien.MotDePasse, [](unsigned char c) { return c == 0; }));
}

TEST_F(Jeux, CopieDuDossierDeDonneesSansVerrouNiSousDossiers)
{
    const std::string source = m_environnement->Poste().DossierData();
    EcrireFichier(source + "jeu.dat", "contenu");
    EcrireFichier(source + "~pvsw~.LOC", "verrou");
    ::CreateDirectoryA((source + "sous").c_str(), nullptr);
    // A file inside the subfolder, to catch both a recursive copy and one that would flatten the
    // tree into the destination.
    EcrireFichier(source + "sous\\dedans.dat", "x");
    TempFolder destination;
    CopierFichiersDonnees((destination.Path() + "\\").c_str(), nullptr, CRect(0, 0, 100, 40));

    EXPECT_EQ(LignesDe(destination.Path() + "\\jeu.dat"), std::vector<std::string>{"contenu"});
    EXPECT_FALSE(Existe(destination.Path() + "\\~pvsw~.LOC"));
    EXPECT_FALSE(Existe(destination.Path() + "\\sous"));
    EXPECT_FALSE(Existe(destination.Path() + "\\dedans.dat"));
    // Every other file of the data folder is there too.
    WIN32_FIND_DATAA entree{};
    HANDLE recherche = ::FindFirstFileA((source + "*.*").c_str(), &entree);
    ASSERT_NE(recherche, INVALID_HANDLE_VALUE);
    do {
        // The comparison ignores case: the lock was created with the extension in capitals and
        // must be left out of this check all the same.
        if (!(entree.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && _stricmp(entree.cFileName, "~pvsw~.loc") != 0) {
            EXPECT_TRUE(Existe(destination.Path() + "\\" + entree.cFileName)) << entree.cFileName;
        }
    } while (::FindNextFileA(recherche, &entree));
    ::FindClose(recherche);
}

TEST_F(Jeux, DroitRefuseNeChangeRien)
{
    // Rights are switched on and a numbered user is set whose other fields are all zero, in place
    // of the "no user" state from SetUp.
    GetFileCabinet()->Cabinet().DroitsUtilisateurs = 1;
    m_document->m_bAucunUtilisateur = FALSE;
    m_document->m_Utilisateur = TUtilisateur{};
    m_document->m_Utilisateur.Numero = 5;
    DialogAnswerer reponses;
    reponses.ThenPress(IDOK);
    ChangerDeJeu();
    ASSERT_EQ(reponses.Seen().size(), 1u);
    EXPECT_EQ(reponses.Seen()[0].message, Texte(30750));
    EXPECT_EQ(m_document->m_nJeuDeDonnees, 0);
    // The refusal must come before the session is closed, so the patients' table is still open.
    EXPECT_TRUE(GetBtrieveLesPatients()->IsOpen());
}

TEST_F(Jeux, SansDialogueDesMotsDePasseLeJeuStandardReste)
{
    // The practitioners library of the tree has no multi-password entry.
    GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
    DialogAnswerer reponses;
    ChangerDeJeu();
    EXPECT_EQ(m_document->m_nJeuDeDonnees, 0);
    EXPECT_TRUE(GetBtrieveLesPatients()->IsOpen());
}

// A module that refuses to be left keeps its patient: the switch stops before
// anything is closed, so no module shows a patient of another set.
TEST_F(Jeux, UnModuleQuiRefuseDeQuitterArreteLeChangementDeJeu)
{
    GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
    TPatient patient{};
    patient.Numero = 7;
    AfxCopyField(patient.Nom, "Gardé");
    ASSERT_EQ(0, GetBtrieveLesPatients()->Insert(patient));
    LireDossierPatient(7, &m_document->m_DossierPatient);
    DeclarerModule(40, kModuleRefus, nullptr, 1040, 0, 0, 2, nullptr, -1);
    ASSERT_TRUE(m_document->ActiverModule(40));

    // Both directions are tried, leaving the other set and leaving the standard one, as only the
    // latter could ask for passwords.
    for (int jeu : {1, 0}) {
        SCOPED_TRACE(jeu);
        // The number is set directly; the open session remains that of the standard set.
        m_document->m_nJeuDeDonnees = jeu;
        DialogAnswerer reponses;
        ChangerDeJeu();
        EXPECT_EQ(m_document->m_nJeuDeDonnees, jeu) << "the set stays";
        EXPECT_TRUE(reponses.Seen().empty()) << "no password asked, no session opened";
        EXPECT_TRUE(GetBtrieveLesPatients()->IsOpen());
        EXPECT_TRUE(GetBtrieveComptable21("SCP", 0, 0)->IsOpen());
        EXPECT_EQ(m_document->Patient().Numero, 7);
        EXPECT_EQ(m_document->m_nModuleCourant, 40);
        MSG message;
        // A switch that went ahead could ask the frame to close; here no such message may be
        // waiting in its queue.
        EXPECT_FALSE(::PeekMessageA(&message, m_cadre->m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    }

    auto accepter = reinterpret_cast<void(__stdcall*)(BOOL)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA(kModuleRefus), "FixerRefus")));
    ASSERT_NE(accepter, nullptr);
    // The module now agrees to leave, so the record can be closed here and the document is not
    // torn down with a refusing module.
    accepter(FALSE);
    EXPECT_TRUE(m_document->FermerLeDossierPatient());
}

TEST_F(Jeux, DepuisLeJeuUnRetourAuJeuStandardSansMotDePasse)
{
    GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
    m_document->m_nJeuDeDonnees = 1;
    DialogAnswerer reponses;  // whatever the session opening shows is cancelled
    ChangerDeJeu();
    EXPECT_EQ(m_document->m_nJeuDeDonnees, 0);
    EXPECT_TRUE(GetBtrieveLesPatients()->IsOpen());
    for (const DialogRecord& vu : reponses.Seen())
        EXPECT_NE(vu.message, Texte(30750));
    MSG message;
    // Close requests posted to the frame are taken off the queue, so none outlives the window or
    // reaches a later test.
    while (::PeekMessageA(&message, m_cadre->m_hWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE)) {
    }
}

} // namespace
