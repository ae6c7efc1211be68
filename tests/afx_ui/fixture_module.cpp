// A module library built on the class library, as the shell's modules are:
// it registers as an extension library, has its own strings, template, a
// window class with a message map and a creatable run-time class.
#include "afx.h"

namespace {

AFX_EXTENSION_MODULE g_module = {};
HINSTANCE g_instance = nullptr;

} // namespace

class CFenetreFixtureModule : public CWnd {
    DECLARE_DYNCREATE(CFenetreFixtureModule)
public:
    int m_nEnfantsCrees = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CWnd::OnCreate(lpcs) == -1)
            return -1;
        m_font.CreatePointFont(90, "MS Sans Serif");
        m_label.Create("STATIC", "Module", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), this, 7001);
        m_label.SetFont(&m_font);
        ++m_nEnfantsCrees;
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font;
    CWnd m_label;
};

IMPLEMENT_DYNCREATE(CFenetreFixtureModule, CWnd)

BEGIN_MESSAGE_MAP(CFenetreFixtureModule, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// Checks what a module needs of the library and writes the two strings it
// found ("own|language's") into texte. Answers a bit per check that held:
// 1 own string, 2 language string, 4 own template found in this library,
// 8 window with its child created and destroyed, 16 class created by name.
extern "C" __declspec(dllexport) int VerifierModule(char* texte, int taille)
{
    int result = 0;
    CString propre;
    CString langue;
    if (propre.LoadString(7500))
        result |= 1;
    if (langue.LoadString(7600))
        result |= 2;
    if (AfxFindResourceHandle(MAKEINTRESOURCEA(7000), RT_DIALOG) == g_instance)
        result |= 4;
    {
        CFenetreFixtureModule fenetre;
        if (fenetre.CreateEx(0, nullptr, "Fixture", WS_POPUP, 0, 0, 100, 50, nullptr, nullptr) &&
            fenetre.m_nEnfantsCrees == 1 && fenetre.GetDlgItem(7001) != nullptr)
            result |= 8;
        fenetre.DestroyWindow();
    }
    if (CRuntimeClass* classe = CRuntimeClass::FromName("CFenetreFixtureModule")) {
        CObject* objet = classe->CreateObject();
        if (dynamic_cast<CFenetreFixtureModule*>(objet))
            result |= 16;
        delete objet;
    }
    CString both = propre + "|" + langue;
    if (texte && taille > 0)
        AfxCopyField(texte, static_cast<std::size_t>(taille), both);
    return result;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_instance = instance;
        if (!AfxInitExtensionModule(g_module, instance))
            return FALSE;
        new CDynLinkLibrary(g_module);
    } else if (reason == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(g_module);
    }
    return TRUE;
}
