// The module document services: files opened with their program or with the
// word-processor module, the clipboard markers of office documents, printing
// and editing through a temporary word-processor window, and the relay of
// document-path questions to the modules.
#include "documents_fixture.h"

#include <cstdlib>

#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "module_table.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// This identifier finds the word processor's row in the module table and is also the one expected
// in the message that asks for the module to be opened.
constexpr int kTraitementDeTexte = 30099;
// Set both in the document and in the printer choices, so that the choices belong to the current
// practitioner.
constexpr int kPraticien = 4;

// A module window that answers the document-path questions.
class CFenetreModule : public CWnd {
public:
    // The window answers with pointers into this string and the next one, so it must outlive the
    // reading of an answer, and the strings must not be changed in between.
    std::string m_chemin;
    std::string m_aEnvoyer;
    bool Creer() { return CreateEx(0, AfxRegisterWndClass(0), "module", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
    ~CFenetreModule() override
    {
        // The window is destroyed here, while the strings and the WindowProc of this class still
        // exist.
        if (m_hWnd)
            DestroyWindow();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WMU_TXTHE_OUVERTURE_DOCUMENT)
            return reinterpret_cast<LRESULT>(m_chemin.c_str());
        if (message == WMU_DOCUMENT_A_ENVOYER)
            return reinterpret_cast<LRESULT>(m_aEnvoyer.c_str());
        // Adding wParam to 1000 shows that the argument was relayed: a request with 1 must come
        // back as 1001, which cannot be confused with the 0 of an unanswered request.
        if (message == WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC)
            return 1000 + static_cast<LRESULT>(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Returns the last request noted by the word-processor module, as "<message minus WM_USER>
// <wParam> <path>", or an empty string if none came since the variable was cleared. It uses the
// Win32 call because the module writes with SetEnvironmentVariableA, which the C runtime's own
// copy of the environment does not follow.
std::string TraceTraitementDeTexte()
{
    char trace[600] = {};
    if (!::GetEnvironmentVariableA("QX_TRAITEMENT_TEXTE", trace, sizeof trace))
        return "";
    return trace;
}

// Puts the test library in the word processor's row, so that requests sent to the frame end in a
// module that records them. Tests then compare three things: the frame's answer, the trace in the
// environment, and the messages posted to the frame.
class ServicesDocuments : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        if (HasFatalFailure())
            return;
        m_ligneTT = IndexDuModule(kTraitementDeTexte);
        ASSERT_NE(MODULE_INTROUVABLE, m_ligneTT) << "the main edition has a word processor";
        // The row names the library but holds neither a handle nor a window: the module counts as
        // not loaded, and the document service has to load it by itself.
        DeclarerModule(m_ligneTT, "FixtureTraitementTexte.dll", nullptr, kTraitementDeTexte, 1, 0, 2, nullptr, -1);
        m_document->m_Praticien.Numero = kPraticien;
        ::SetEnvironmentVariableA("QX_TRAITEMENT_TEXTE", nullptr);
    }

    // Adds a printer choice for the document, named by its file name without folder. With direct
    // at 0 the document is handed over for editing; a document without any choice is printed.
    static void ChoixImprimante(const char* document, unsigned char direct)
    {
        TImprimante choix{};
        AfxCopyField(choix.NomDocument, document);
        choix.NumeroPraticien = kPraticien;
        choix.ImpressionDirecte = direct;
        AfxCopyField(choix.NomImprimante, "Imprimante inexistante");
        ASSERT_EQ(0, GetBtrieveImprimantes()->Insert(choix));
    }

    // Stays invalid until SetUp has found the row.
    int m_ligneTT = MODULE_INTROUVABLE;
};

TEST_F(ServicesDocuments, UnFichierDuTraitementDeTexteOuvreLeModuleLesAutresLeurProgramme)
{
    // A file the shell cannot open may bring up the shell's own message.
    DialogAnswerer reponses;
    // Small letters count: the word processor's mark is looked for in capitals.
    EXPECT_EQ(0, m_cadre->Envoyer(WMU_OUVRIR_FICHIER, 0, reinterpret_cast<LPARAM>("C:\\docs\\lettre.hed")));
    // Reading the messages also removes them, so the check after the second file sees only what
    // that file caused. The order matters: the module is opened first, then told what to do.
    const auto postes = MessagesPostes();
    ASSERT_EQ(2u, postes.size());
    EXPECT_EQ(WMU_OUVRIR_MODULE, postes[0].first);
    EXPECT_EQ(static_cast<WPARAM>(kTraitementDeTexte), postes[0].second);
    EXPECT_EQ(WMU_INFORME_MODULE, postes[1].first);
    EXPECT_EQ(static_cast<WPARAM>(INFORME_OUVRIR_DOCUMENT), postes[1].second);

    EXPECT_EQ(1, m_cadre->Envoyer(WMU_OUVRIR_FICHIER, 0, reinterpret_cast<LPARAM>("C:\\nulle_part\\facture.pdf")));
    EXPECT_TRUE(MessagesPostes().empty());
}

TEST_F(ServicesDocuments, UnDocumentBureautiqueLaisseSaMarqueDansLePressePapiers)
{
    // The marker depends on the file name alone: it must begin with "vidal" in any case.
    // "Vida.doc" is one letter short, and in the last entry the word is only in the folder, so
    // both get the ordinary marker.
    const struct {
        const char* chemin;
        const char* marque;
    } cas[] = {
        {"C:\\nulle_part\\Vidal_rapport.doc", "VIDALBILAN"},
        {"C:\\nulle_part\\vidalBilan.doc", "VIDALBILAN"},
        {"C:\\nulle_part\\Lettre.doc", "QUARTELIS_Fusion"},
        {"C:\\nulle_part\\Vida.doc", "QUARTELIS_Fusion"},
        {"C:\\VIDAL\\Lettre.doc", "QUARTELIS_Fusion"},
    };
    DialogAnswerer reponses;
    for (const auto& c : cas) {
        // Resets the clipboard for each case; otherwise the marker of the first case could pass
        // for that of the second, which is the same.
        FixerPressePapiers("avant");
        EXPECT_EQ(1, m_cadre->Envoyer(WMU_OUVRIR_DOCUMENT_TEXTE, 0, reinterpret_cast<LPARAM>(c.chemin))) << c.chemin;
        EXPECT_EQ(c.marque, PressePapiers()) << c.chemin;
    }
    EXPECT_TRUE(TraceTraitementDeTexte().empty()) << "office documents never reach the word processor";
}

TEST_F(ServicesDocuments, UnDocumentSansChoixDImprimanteEstImprimeParUneFenetreTemporaire)
{
    const char chemin[] = "C:\\docs\\Ordonnance.HED";
    // 77 is the module's own answer to a print request, so it also proves that the answer came
    // back through the temporary window.
    EXPECT_EQ(77, m_cadre->Envoyer(WMU_OUVRIR_DOCUMENT_TEXTE, 0, reinterpret_cast<LPARAM>(chemin)));
    EXPECT_EQ("522 0 C:\\docs\\Ordonnance.HED", TraceTraitementDeTexte());
    EXPECT_EQ(nullptr, ::GetModuleHandleA("FixtureTraitementTexte.dll")) << "the library is freed again";
    // The row must look as it did before the request, with no handle or window left from the
    // temporary load.
    EXPECT_EQ(nullptr, TableDesModules()[m_ligneTT].m_hModule);
    EXPECT_EQ(nullptr, TableDesModules()[m_ligneTT].m_pFenetre);
    EXPECT_TRUE(MessagesPostes().empty());
}

TEST_F(ServicesDocuments, UnChoixSansImpressionDirecteDonneLeDocumentAEditerSaufAuxRappels)
{
    ChoixImprimante("Courrier.HED", 0);
    CFenetreModule module;
    ASSERT_TRUE(module.Creer());
    // The request below carries no path, only the number of the asking module; the name that
    // matches the choice can then come only from this window's answer.
    module.m_chemin = "C:\\docs\\Courrier.HED";
    const int ligneDossier = IndexDuModule(30036);
    DeclarerModule(ligneDossier, "PatRec.dll", nullptr, 30036, 1, 0, 0, &module, -1);

    EXPECT_EQ(0, m_cadre->Envoyer(WMU_OUVRIR_DOCUMENT_TEXTE, 30036, 0));
    // 526 is the edit request, where 522 is printing, and "(0)" is what the module writes for a
    // null path: the path obtained for the choice is not put in its place.
    EXPECT_EQ("526 30036 (0)", TraceTraitementDeTexte()) << "the path argument goes on unchanged";
    const auto postes = MessagesPostes();
    ASSERT_EQ(2u, postes.size());
    EXPECT_EQ(WMU_OUVRIR_MODULE, postes[0].first);
    EXPECT_EQ(WMU_INFORME_MODULE, postes[1].first);
    EXPECT_EQ(static_cast<WPARAM>(INFORME_EDITER_DOCUMENT), postes[1].second);

    // The reminders' documents are printed whatever the choice says.
    const int ligneRappels = IndexDuModule(30087);
    // The row may be absent from the module table, in which case this part is skipped.
    if (ligneRappels != MODULE_INTROUVABLE) {
        DeclarerModule(ligneRappels, "Rappels.dll", nullptr, 30087, 1, 0, 0, &module, -1);
        EXPECT_EQ(77, m_cadre->Envoyer(WMU_OUVRIR_DOCUMENT_TEXTE, 30087, 0));
        EXPECT_EQ("522 30087 (0)", TraceTraitementDeTexte());
    }
    DeclarerModule(ligneDossier, "PatRec.dll", nullptr, 30036, 1, 0, 0, nullptr, -1);
}

TEST_F(ServicesDocuments, UnTraitementDeTexteDejaChargeEstUtiliseTelQuel)
{
    // The word processor loaded as a module, as the module host leaves it.
    HMODULE bibliotheque = ::LoadLibraryA(BinPath("FixtureTraitementTexte.dll").c_str());
    ASSERT_NE(nullptr, bibliotheque);
    auto creer = EntreeDuModule<PFN_CREER_MODULE>(bibliotheque, NOM_CREER_MODULE);
    ASSERT_NE(nullptr, creer);
    CWnd* fenetre = creer(0);
    ASSERT_NE(nullptr, fenetre);
    // The handle is kept apart because fenetre points to an object inside the library, which can
    // no longer be read once the module is unloaded.
    const HWND hwnd = fenetre->m_hWnd;
    DeclarerModule(m_ligneTT, "FixtureTraitementTexte.dll", bibliotheque, kTraitementDeTexte, 1, 0, 2, fenetre, -1);
    ChoixImprimante("Courrier.HED", 0);

    // Only Courrier.HED has a printer choice, so the same loaded module receives a print request
    // for the first document and an edit request for the second.
    const struct {
        const char* chemin;
        LRESULT reponse;
        const char* trace;
    } cas[] = {
        {"C:\\docs\\Ordonnance.HED", 77, "522 0 C:\\docs\\Ordonnance.HED"},  // printed
        {"C:\\docs\\Courrier.HED", 0, "526 0 C:\\docs\\Courrier.HED"},       // handed for editing
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin);
        ::SetEnvironmentVariableA("QX_TRAITEMENT_TEXTE", nullptr);
        EXPECT_EQ(c.reponse, m_cadre->Envoyer(WMU_OUVRIR_DOCUMENT_TEXTE, 0, reinterpret_cast<LPARAM>(c.chemin)));
        EXPECT_EQ(c.trace, TraceTraitementDeTexte());
        EXPECT_TRUE(::IsWindow(hwnd)) << "the module's window is not destroyed";
        EXPECT_EQ(fenetre, TableDesModules()[m_ligneTT].m_pFenetre);
        EXPECT_EQ(bibliotheque, TableDesModules()[m_ligneTT].m_hModule);
        // The editing case posts messages to the frame; they are dropped before the next step.
        ViderMessagesPostes();
    }
    // The row's library is the only reference left: unloading the module
    // frees it.
    EXPECT_TRUE(m_document->DechargerModule(m_ligneTT));
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(nullptr, ::GetModuleHandleA("FixtureTraitementTexte.dll"));
}

TEST_F(ServicesDocuments, SansModuleDeTraitementDeTexteLesDemandesNeFontRien)
{
    // Emptied, with identifier 0, the row can no longer be found as the word processor's.
    DeclarerModule(m_ligneTT, "", nullptr, 0, 0, 0, 0, nullptr, -1);
    EXPECT_EQ(0, m_cadre->Envoyer(WMU_OUVRIR_DOCUMENT_TEXTE, 0, reinterpret_cast<LPARAM>("C:\\docs\\x.HED")));
    EXPECT_EQ(0, m_cadre->Envoyer(WMU_OUVRIR_TRAITEMENT_DE_TEXTE));
    EXPECT_TRUE(TraceTraitementDeTexte().empty());

    // A library that does not load answers 0 as well.
    DeclarerModule(m_ligneTT, "Absente.dll", nullptr, kTraitementDeTexte, 1, 0, 2, nullptr, -1);
    EXPECT_EQ(0, m_cadre->Envoyer(WMU_OUVRIR_DOCUMENT_TEXTE, 0, reinterpret_cast<LPARAM>("C:\\docs\\x.HED")));
}

TEST_F(ServicesDocuments, LesQuestionsDeCheminVontAuModuleEtRendentVideSansLui)
{
    CFenetreModule module;
    ASSERT_TRUE(module.Creer());
    module.m_chemin = "C:\\docs\\Devis.HED";
    module.m_aEnvoyer = "C:\\docs\\Devis.htm";
    const int ligne = IndexDuModule(30036);
    DeclarerModule(ligne, "PatRec.dll", nullptr, 30036, 1, 0, 0, &module, -1);

    // Turns a null answer into "<null>", so that the comparisons with "" below require a pointer
    // to an empty text and would fail on a null one.
    auto texte = [](LRESULT r) { return std::string(r ? reinterpret_cast<const char*>(r) : "<null>"); };
    EXPECT_EQ("C:\\docs\\Devis.HED", texte(m_cadre->Envoyer(WMU_TXTHE_OUVERTURE_DOCUMENT, 30036, 1)));
    // This question goes through the document's method instead of a message, and returns the
    // second string of the window.
    EXPECT_EQ("C:\\docs\\Devis.htm", std::string(m_document->DocumentAEnvoyerDuModule(30036, 1).GetString()));
    EXPECT_EQ("", texte(m_cadre->Envoyer(WMU_TXTHE_OUVERTURE_DOCUMENT, 30999, 1))) << "no row";
    DeclarerModule(ligne, "PatRec.dll", nullptr, 30036, 1, 0, 0, nullptr, -1);
    EXPECT_EQ("", texte(m_cadre->Envoyer(WMU_TXTHE_OUVERTURE_DOCUMENT, 30036, 1))) << "no window";
}

TEST_F(ServicesDocuments, LaDemandeDeListeVaAuModuleCourant)
{
    EXPECT_EQ(0, m_cadre->Envoyer(WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, 1, 0)) << "no current module";
    CFenetreModule module;
    ASSERT_TRUE(module.Creer());
    const int ligne = IndexDuModule(30036);
    DeclarerModule(ligne, "PatRec.dll", nullptr, 30036, 1, 0, 0, &module, -1);
    // The current module is given by its row in the table, not by its identifier 30036.
    m_document->m_nModuleCourant = ligne;
    EXPECT_EQ(1001, m_cadre->Envoyer(WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, 1, 0));
    // Both the current module and the row's window are reset before the local window is destroyed,
    // so that neither leads to it afterwards.
    m_document->m_nModuleCourant = -1;
    DeclarerModule(ligne, "PatRec.dll", nullptr, 30036, 1, 0, 0, nullptr, -1);
}

} // namespace
