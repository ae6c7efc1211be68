#pragma once
// A workstation in the test's process with its document and a main frame over
// a plain window, the frame being the application's main window; the
// clipboard and the frame's posted messages are read back by the tests.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "poste_en_processus.h"

namespace qxtest {

class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environnement = std::make_unique<PosteEnProcessus>("test_documents", PosteEnProcessus::Ressources::LangueEtProgramme);
        ASSERT_TRUE(m_environnement->Pret());
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreDeTest>();
        ASSERT_TRUE(m_cadre->Creer());
        AfxGetApp()->m_pMainWnd = m_cadre.get();
        m_document->m_bAucunUtilisateur = TRUE;
        ViderMessagesPostes();
    }
    void TearDown() override
    {
        AfxGetApp()->m_pMainWnd = nullptr;
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }

    static std::string PressePapiers()
    {
        std::string texte = "<vide>";
        if (!::OpenClipboard(nullptr))
            return "<fermé>";
        if (HANDLE donnees = ::GetClipboardData(CF_TEXT)) {
            if (const char* t = static_cast<const char*>(::GlobalLock(donnees))) {
                texte = t;
                ::GlobalUnlock(donnees);
            }
        }
        ::CloseClipboard();
        return texte;
    }
    static void FixerPressePapiers(const char* texte)
    {
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        HGLOBAL bloc = ::GlobalAlloc(GMEM_MOVEABLE, std::strlen(texte) + 1);
        std::memcpy(::GlobalLock(bloc), texte, std::strlen(texte) + 1);
        ::GlobalUnlock(bloc);
        ::SetClipboardData(CF_TEXT, bloc);
        ::CloseClipboard();
    }

    // The private messages posted to the frame since the last call, in order.
    std::vector<std::pair<UINT, WPARAM>> MessagesPostes()
    {
        std::vector<std::pair<UINT, WPARAM>> postes;
        MSG msg;
        while (::PeekMessageA(&msg, m_cadre->m_hWnd, WM_USER, 0x7FFF, PM_REMOVE))
            postes.emplace_back(msg.message, msg.wParam);
        return postes;
    }
    void ViderMessagesPostes() { MessagesPostes(); }

    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
};

} // namespace qxtest
