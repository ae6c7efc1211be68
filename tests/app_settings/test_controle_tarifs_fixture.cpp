/*
 * Runs the tariff check on its own thread against temporary folders and a fresh data file, and
 * gathers what it reports. SetUp saves the language and the data path, points the application at
 * the temporary ones and opens four tables; TearDown closes the data and resets the paths and
 * language. Lancer ties the rest together: it creates a small window whose procedure records
 * titles and progress in an Enregistreur, starts the thread, waits for job 1, stops the thread and
 * then drains the message queue. Message boxes are answered by an object that lives from
 * InitInstance to ExitInstance.
 */
#include "test_controle_tarifs_fixture.h"

#include "common32.h"
#include "support/app_folder.h"
#include "wmu_messages.h"

namespace qxtarifs {

namespace {

const char kClasseProgression[] = "QxTestProgressionTarifs";

struct Enregistreur {
    std::vector<Evenement> evenements;
    std::function<void(const std::string&)> surTitre;
};

LRESULT CALLBACK ProcProgression(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Null until CreerFenetreProgression has stored the recorder, so messages sent during
    // CreateWindowA fall through to DefWindowProcA.
    auto* e = reinterpret_cast<Enregistreur*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (e && message == WMU_PROGRESSION_TITRE) {
        Evenement ev;
        ev.titre = true;
        // The text is copied first because the next line releases what lParam points to; the
        // callback below gets the copy.
        ev.texte = reinterpret_cast<const char*>(lParam);
        LibererTitreProgression(lParam);
        e->evenements.push_back(ev);
        if (e->surTitre)
            e->surTitre(ev.texte);
        return 0;
    }
    if (e && message == WMU_PROGRESSION) {
        Evenement ev;
        ev.progression = wParam;
        e->evenements.push_back(ev);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND CreerFenetreProgression(Enregistreur* e)
{
    // A function-local static registers the class once; a second RegisterClassA under the same
    // name would return 0 and fail the check below.
    static const ATOM classe = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ProcProgression;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClasseProgression;
        return RegisterClassA(&wc);
    }();
    EXPECT_NE(0, classe);
    HWND hwnd = CreateWindowA(kClasseProgression, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(e));
    return hwnd;
}

}  // namespace

BOOL ThreadTarifsDeTest::InitInstance()
{
    // Made here and not in a constructor because InitInstance runs on the new thread, whose
    // dialogs are to be answered.
    m_repondeur = std::make_unique<qxtest::DialogAnswerer>();
    return CCtrlTarifsThread::InitInstance();
}

int ThreadTarifsDeTest::ExitInstance()
{
    // Seen() is read before reset() destroys the answerer.
    m_messages = m_repondeur->Seen();
    m_repondeur.reset();
    return CCtrlTarifsThread::ExitInstance();
}

void ControleTarifsTest::SetUp()
{
    // Saved before anything that can fail: gtest runs TearDown even when an ASSERT stops SetUp,
    // and TearDown restores this handle.
    m_languePrecedente = DonneRessourcesLangue();
    m_langue = LoadLibraryExA(qxtest::BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, m_langue);
    FixeRessourcesLangue(m_langue);

    m_dataPrecedent = DonneCheminDataStd(0).GetString();
    FixeCheminData(m_donnees.Path().c_str());
    FixeCheminApplication(m_application.Path().c_str());
    ASSERT_TRUE(CreateDirectoryA(m_application.File("TABLES").c_str(), nullptr));

    FixeModeSansFenetre(TRUE);
    FixeDelaiAttenteVerrou(5000);
    m_fichier = m_donnees.File("DATAS.dex");
    ASSERT_EQ(BT_OK, CreerFichierDonnees(m_fichier.c_str()));
    FixeFichierDonnees(m_fichier.c_str());
    CBTrieveRecordset* tables[] = {GetBtrieveParamGeneraux(), GetBtrieveParamActes(), GetBtrieveActesSPO(),
                                   GetBtrieveHistoriques()};
    for (CBTrieveRecordset* t : tables)
        ASSERT_TRUE(t->OpenTable(1)) << t->GetTableName();
}

void ControleTarifsTest::TearDown()
{
    // The database is reset while the data file's name and folder are still in force; the paths
    // change after that.
    GetBTrieveDatabase()->Reset();
    FixeFichierDonnees(nullptr);
    FixeDelaiAttenteVerrou(5000);
    FixeCheminApplication(qxtest::BinPath("QUARTEX.exe").c_str());
    FixeCheminData(m_dataPrecedent.c_str());
    // Put back before FreeLibrary, so that the application does not keep a handle to an unloaded
    // library.
    FixeRessourcesLangue(m_languePrecedente);
    if (m_langue)
        FreeLibrary(m_langue);
}

TParamGeneraux ControleTarifsTest::LettreCle(const char* code, Montant valeur, Montant nouvelle, UINT32 debut)
{
    // Zero-initialised, so fields not set below stay 0; the code also serves as the label.
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, "LC");
    AfxCopyField(p.Code, code);
    AfxCopyField(p.Libelle, code);
    p.LettreCle.DateDebut = debut;
    p.LettreCle.Valeur = valeur;
    p.LettreCle.NouvelleValeur = nouvelle;
    return p;
}

TParamActes ControleTarifsTest::ParamActe(std::uint32_t numero, const char* codeActe, const char* lettre, Montant m1,
                                          std::uint32_t coef1, const char* code1, Montant m2, std::uint32_t coef2,
                                          const char* code2, const char* texte)
{
    TParamActes a{};
    a.Numero = numero;
    a.NumeroActe = numero;
    AfxCopyField(a.CodeActe, codeActe);
    AfxCopyField(a.CodeLettreCle, lettre);
    AfxCopyField(a.Libelle, codeActe);
    a.Montant1 = m1;
    a.Coefficient1 = coef1;
    AfxCopyField(a.CodeMontant1, code1);
    a.Montant2 = m2;
    a.Coefficient2 = coef2;
    AfxCopyField(a.CodeMontant2, code2);
    AfxCopyField(a.TexteAC, texte);
    return a;
}

TActesSPO ControleTarifsTest::ActeSPO(std::uint32_t numero, UINT32 jour, char marque, std::uint32_t zoneA2,
                                      const char* lettre, Montant montant, const char* code, const char* texte,
                                      std::uint32_t coef)
{
    TActesSPO a{};
    a.Numero = numero;
    a.NumeroPatient = 1;
    a.Date = jour;
    a.Etat = marque;
    a.ZoneA2 = zoneA2;
    AfxCopyField(a.CodeLettreCle, lettre);
    a.Montant = montant;
    AfxCopyField(a.CodeMontant, code);
    AfxCopyField(a.Libelle, texte);
    a.Coefficient = coef;
    return a;
}

void ControleTarifsTest::Inserer(CBTrieveRecordset* table, const void* record, int longueur)
{
    ASSERT_EQ(BT_OK, table->Insert(record, longueur)) << table->GetTableName();
}

void ControleTarifsTest::EcrireTable7(const std::string& contenu)
{
    ASSERT_TRUE(m_application.WriteFile("TABLES\\TABLE7.TAB", contenu));
}

Resultat ControleTarifsTest::Lancer(int mode, std::function<void(const std::string&)> surTitre, bool fenetreDetruite)
{
    Resultat r;
    Enregistreur enregistreur;
    enregistreur.surTitre = std::move(surTitre);
    HWND fenetre = CreerFenetreProgression(&enregistreur);
    EXPECT_NE(nullptr, fenetre);
    if (fenetreDetruite)
        DestroyWindow(fenetre);
    {
        // The inner block destroys the thread before r is returned, because the thread holds
        // pointers to r's two reports.
        ThreadTarifsDeTest thread;
        thread.m_hFenetre = fenetre;
        thread.m_nMode = mode;
        thread.m_pRapportAnomalies = &r.anomalies;
        thread.m_pRapportCorrections = &r.corrections;
        EXPECT_TRUE(thread.CreateThread());
        EXPECT_NE(GetCurrentThreadId(), thread.m_nThreadID);
        EXPECT_TRUE(thread.LancerTravail(1));
        int job = 0;
        r.termine = thread.AttendreFinTravail(60000, &job, &r.code) == TRUE;
        EXPECT_EQ(1, job);
        // Terminer comes before the messages are read, since ExitInstance is what fills
        // m_messages.
        thread.Terminer();
        r.messages = thread.m_messages;
    }
    // What was posted before the end is in the queue now.
    MSG msg;
    // Windows calls a window's procedure on the thread that created it, this one, so surTitre runs
    // here and not on the worker. The events are copied after the loop, once the queue is empty.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    r.evenements = enregistreur.evenements;
    if (!fenetreDetruite)
        DestroyWindow(fenetre);
    return r;
}

}  // namespace qxtarifs
