// The clipboard answers of the frame: the medical values and the saved
// amount, the printer marker of a document, and the path under which a
// printed document is filed, with the patient-sheet record that files it.
#include "documents_fixture.h"

#include "common32.h"
#include "datastore.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// The same number goes into the document's practitioner and into each printer choice, and the
// filed record is expected to carry it back.
constexpr int kPraticien = 6;
// The digits also appear in the literal "Lettre_123_" and its length of 11 characters below, so a
// change here must be made there too.
constexpr int kPatient = 123;
// Control of the comment prompt; what the test types into it is looked for in the title of the
// filed record.
constexpr int kIdTexteMessageImpression = 32758;

// Each test prepares what the frame will consult (the exchange zone for the document's name, the
// printer choices, the patient's number), sends it one message, then reads the answer back from
// the clipboard and, for filing, from the patient-sheet table.
class ClassementDocuments : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        // An ASSERT in the base SetUp only leaves that function, so m_document may still be null
        // here and the lines below would dereference it.
        if (HasFatalFailure())
            return;
        m_document->m_Praticien.Numero = kPraticien;
        AfxCopyField(m_document->m_Praticien.CodeCourt, "DR1");
        GetBtrieveLesPatients()->ClearRecord();
        ZoneTexte("Lettre");
    }

    // Names the document that the next printing or filing message is about. The zone is shared, so
    // it is zeroed whole first: neither other fields nor the tail of a longer name, as when
    // "Lettre" follows "Dialogue", can stay behind.
    static void ZoneTexte(const char* texte)
    {
        std::memset(DonneZoneEchange(), 0, sizeof(TZoneEchange));
        AfxCopyField(reinterpret_cast<TZoneEchange*>(DonneZoneEchange())->Texte, texte);
    }
    // Records how one document is to be printed and filed for kPraticien. The default subfolder, a
    // single blank, must add no level to the path: the file is then expected directly under
    // DossierAttendu(). The word-processor number 3 and the printer name come back in the printer
    // marker.
    static void ChoixImprimante(const char* document, unsigned char direct, unsigned char classer,
                                const char* sousDossier = " ")
    {
        TImprimante choix{};
        AfxCopyField(choix.NomDocument, document);
        choix.NumeroPraticien = kPraticien;
        AfxCopyField(choix.SousDossier, sousDossier);
        choix.ImpressionDirecte = direct;
        choix.NumeroTraitementTexte = 3;
        AfxCopyField(choix.NomImprimante, "HP Accueil");
        choix.ClasserCopie = classer;
        ASSERT_EQ(0, GetBtrieveImprimantes()->Insert(choix));
    }
    static std::vector<TFichePatient> DocumentsClasses(int patient)
    {
        std::vector<TFichePatient> fiches;
        CPtrArray tableau;
        GetBtrieveFichesPatient()->LireEnregistrementsPatient(patient, tableau, FICHE_DOCUMENT_CLASSE);
        // The records are copied by value because the array's pointers may not be used once they
        // are released below.
        for (int i = 0; i < tableau.GetSize(); ++i)
            fiches.push_back(*static_cast<TFichePatient*>(tableau[i]));
        CBTrieveRecordset::LibereEnregistrements(tableau);
        return fiches;
    }
    // The filing folder is the texts folder followed by the practitioner's short code set in
    // SetUp. The separator is added only when missing: "C:\Textes" and "C:\Textes\" both give
    // "C:\Textes\DR1\".
    std::string DossierAttendu() const
    {
        std::string dossier = DonneCheminTextes(1).GetString();
        if (!dossier.empty() && dossier.back() != '\\')
            dossier += '\\';
        return dossier + "DR1\\";
    }
};

TEST_F(ClassementDocuments, LePoidsEtLaTailleViennentDuBilanMedicalDuPatient)
{
    // No patient open (number 0): patient 0 has no record, the answer is "0".
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_COPIER_CHAMP, 760, 0));
    EXPECT_EQ("0", PressePapiers());

    TFichePatient bilan{};
    bilan.Numero = DonneNumeroSuivant(GetBtrieveFichesPatient());
    bilan.NumeroPatient = kPatient;
    bilan.Type = FICHE_BILAN_MEDICAL;
    bilan.Bilan.Poids = 7299;   // 72.99 kg: truncated
    // Hundredths as well: 17850 is 178.50, and the answer drops the fraction to "178". Rounding
    // would give "73" and "179" for these two values, so the test tells the two apart.
    bilan.Bilan.Taille = 17850;
    ASSERT_EQ(0, GetBtrieveFichesPatient()->Insert(bilan));
    m_document->Patient().Numero = kPatient;
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_COPIER_CHAMP, 760, 0));
    EXPECT_EQ("72", PressePapiers());
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_COPIER_CHAMP, 761, 0));
    EXPECT_EQ("178", PressePapiers());
}

TEST_F(ClassementDocuments, LeMontantSauveEtLeDossierTemporaire)
{
    const LONGLONG montant = 123456;
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_FIXER_MONTANT_SAUVE, reinterpret_cast<WPARAM>(&montant)));
    // The amount travels by address both ways; the answer is a pointer, read at once and compared
    // by value.
    EXPECT_EQ(montant, *reinterpret_cast<const LONGLONG*>(m_cadre->Envoyer(WMU_MONTANT_SAUVE)));
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_COPIER_CHAMP, 680, 0));
    // The expected text comes from the program's own formatter, so the test does not fix the
    // layout of an amount.
    EXPECT_EQ(std::string(FormateMontantStr(montant).GetString()), PressePapiers());
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_COPIER_CHAMP, 30010, 0));
    EXPECT_EQ(std::string(DonneCheminTemp(0).GetString()), PressePapiers());
}

TEST_F(ClassementDocuments, SansListeLesCodesDeListeRendentZeroEtLaissentLePressePapiers)
{
    // A known text makes "left alone" distinguishable from "emptied" after the five refused codes.
    FixerPressePapiers("avant");
    for (WPARAM code : {30000u, 30001u, 30002u, 30003u, 30004u})
        EXPECT_EQ(0, m_cadre->Envoyer(WMU_COPIER_CHAMP, code, 1)) << code;
    EXPECT_EQ("avant", PressePapiers());
}

TEST_F(ClassementDocuments, LaMarqueDImprimanteSuitLeChoixDuDocument)
{
    ChoixImprimante("Direct", 1, 0);
    ChoixImprimante("Dialogue", 0, 0);
    const std::string marque = "QUARTELIS_Impression\t3\tHP Accueil";

    // With wParam 0 the marker is given only when the choice prints directly; with wParam 1 it is
    // given in both cases. An unknown document still gets a marker, with number 0 and an empty
    // printer name after the last tab.
    ZoneTexte("Direct");
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_INFO_IMPRESSION, 0));
    EXPECT_EQ(marque, PressePapiers());
    ZoneTexte("Dialogue");
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_INFO_IMPRESSION, 0));
    // The clipboard must hold an empty text: PressePapiers would return "<vide>" if there were no
    // text at all.
    EXPECT_EQ("", PressePapiers());
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_INFO_IMPRESSION, 1));
    EXPECT_EQ(marque, PressePapiers());
    ZoneTexte("Inconnu");
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_INFO_IMPRESSION, 1));
    EXPECT_EQ("QUARTELIS_Impression\t0\t", PressePapiers());
}

TEST_F(ClassementDocuments, LeCheminSeulNEcritAucunDocumentEtNeGardeNiBarreNiDeuxPoints)
{
    m_document->Patient().Numero = kPatient;
    ChoixImprimante("Lettre", 0, 1);
    // wParam 1 asks for the path alone: the folder is created and the path copied, but no record
    // is written. The filing tests below send 0.
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_CLASSER_DOCUMENT_PATIENT, 1));
    const std::string chemin = PressePapiers();
    const std::string dossier = DossierAttendu();
    // Fatal on purpose: the substr on the next line would throw if the path were shorter than the
    // folder.
    ASSERT_EQ(dossier, chemin.substr(0, dossier.size())) << chemin;
    const std::string fichier = chemin.substr(dossier.size());
    EXPECT_EQ("Lettre_123_", fichier.substr(0, 11)) << fichier;
    EXPECT_EQ(".doc", fichier.substr(fichier.size() - 4)) << fichier;
    EXPECT_EQ(std::string::npos, fichier.find_first_of("/:\\")) << fichier;
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(dossier.c_str())) << "the folder is created";
    EXPECT_TRUE(DocumentsClasses(kPatient).empty());

    // A document name never leads out of the filing folder.
    ZoneTexte("..\\..\\C:Autre/Lettre");
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_CLASSER_DOCUMENT_PATIENT, 1));
    const std::string autre = PressePapiers();
    ASSERT_EQ(dossier, autre.substr(0, dossier.size())) << autre;
    EXPECT_EQ(std::string::npos, autre.substr(dossier.size()).find_first_of("/:\\")) << autre;
}

TEST_F(ClassementDocuments, UnDocumentAClasserEstEcritAvecLeCommentaireEtUnNumeroDeSuite)
{
    m_document->Patient().Numero = kPatient;
    ChoixImprimante("Lettre", 0, 1, "ORDO");
    DialogAnswerer reponses;
    // Two rounds under the same name are needed to see the sequence go from 1 to 2.
    for (const char* commentaire : {"Premier envoi", "Relance"}) {
        // The answer is queued before the message is sent, since the prompt comes up while Envoyer
        // is still running.
        reponses.Then([commentaire](DialogView& dialogue) {
            dialogue.SetText(kIdTexteMessageImpression, commentaire);
            dialogue.Press(IDOK);
        });
        ZoneTexte("Lettre");
        EXPECT_EQ(1, m_cadre->Envoyer(WMU_CLASSER_DOCUMENT_PATIENT, 0));
    }
    // The clipboard now holds the path of the second filing, hence the comparison with fiches[1].
    const std::string chemin = PressePapiers();
    const auto fiches = DocumentsClasses(kPatient);
    ASSERT_EQ(2u, fiches.size());
    const TFichePatient& fiche = fiches[1];
    EXPECT_EQ(static_cast<std::uint32_t>(FICHE_DOCUMENT_CLASSE), fiche.Type);
    EXPECT_EQ(kPraticien, fiche.NumeroPraticien);
    EXPECT_EQ(-1, fiche.NumeroUtilisateur) << "nobody logged in";
    EXPECT_EQ(' ', fiche.Etat);
    EXPECT_EQ(1u, fiches[0].NumeroSequence);
    EXPECT_EQ(2u, fiche.NumeroSequence);
    EXPECT_NE(fiches[0].Numero, fiche.Numero);
    EXPECT_NE(0u, fiche.Date);
    // The title combines the sequence number and the typed comment; searching for that part leaves
    // room for other text around it.
    EXPECT_NE(std::string::npos, std::string(AfxFieldText(fiche.Titre).GetString()).find("Document 2 : Relance"))
        << AfxFieldText(fiche.Titre).GetString();
    EXPECT_EQ("ORDO", std::string(AfxFieldText(fiche.Document.SousDossier).GetString()));
    const std::string dossier = DossierAttendu() + "ORDO\\";
    EXPECT_EQ(dossier, std::string(AfxFieldText(fiche.Document.Dossier).GetString()));
    // The record keeps folder and file name apart; joined, they must give exactly the path left on
    // the clipboard.
    EXPECT_EQ(chemin, dossier + AfxFieldText(fiche.Document.NomFichier).GetString());
}

TEST_F(ClassementDocuments, SansPatientNiAccordRienNEstClasse)
{
    // An open patient whose document is not to be filed.
    m_document->Patient().Numero = kPatient;
    ChoixImprimante("Lettre", 0, 0);
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_CLASSER_DOCUMENT_PATIENT, 0));
    EXPECT_TRUE(DocumentsClasses(kPatient).empty());

    // No patient anywhere: the user is asked and declines.
    m_document->Patient().Numero = 0;
    DialogAnswerer reponses;
    reponses.ThenPress(IDNO);
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_CLASSER_DOCUMENT_PATIENT, 0));
    // One dialog only: after the refusal, the comment prompt must not follow.
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_TRUE(reponses.Seen()[0].handled);
    EXPECT_FALSE(reponses.Seen()[0].message.empty());
    EXPECT_EQ(std::string(QLLoadString(27607).GetString()), reponses.Seen()[0].message);
    EXPECT_TRUE(DocumentsClasses(0).empty());
    EXPECT_NE(std::string::npos, PressePapiers().find("Lettre_0_")) << "the path stays on the clipboard";
}

} // namespace
