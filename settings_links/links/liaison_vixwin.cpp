#include "liaison_vixwin.h"

#include <memory>

#include "common32.h"
#include "lancement_programme.h"
#include "records.h"
#include "wmu_messages.h"

CLiaisonVixWin* g_pLiaisonVixWin = nullptr;

namespace {

constexpr char kSection[] = "Liaison\\VixWin";
constexpr DWORD kDelaiEnvoiMs = 5000;
// The block's number field holds six digits and its NUL.
constexpr int kNumeroMaximal = 999999;
constexpr char kNumeroTropLong[] =
    "Le numéro de ce patient (%d) a plus de six chiffres : VixWin ne peut pas le recevoir. Le patient n'a pas été "
    "transmis à VixWin.";

std::unique_ptr<CLiaisonVixWin> g_liaison;

} // namespace

CLiaisonVixWin::CLiaisonVixWin()
{
    g_pLiaisonVixWin = this;
    Initialiser();
}

CLiaisonVixWin::~CLiaisonVixWin()
{
    if (m_hConv) {
        ::DdeDisconnect(m_hConv);
        m_hConv = nullptr;
    }
    Liberer();
    if (g_pLiaisonVixWin == this)
        g_pLiaisonVixWin = nullptr;
}

void CLiaisonVixWin::Initialiser()
{
    if (::DdeInitializeA(&m_idInst, &CLiaisonVixWin::DdeCallback, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) {
        m_idInst = 0;
        return;
    }
    struct TChaine {
        HSZ CLiaisonVixWin::*handle;
        const char* texte;
    };
    static constexpr TChaine kChaines[] = {
        {&CLiaisonVixWin::m_hszService, "VIXWIN"},       {&CLiaisonVixWin::m_hszTopic, "BASIC"},
        {&CLiaisonVixWin::m_hszPatients, "PATIENTS"},    {&CLiaisonVixWin::m_hszConfigure, "CONFIGURE"},
        {&CLiaisonVixWin::m_hszLink, "LINK"},
    };
    for (const TChaine& chaine : kChaines) {
        this->*chaine.handle = ::DdeCreateStringHandleA(m_idInst, chaine.texte, CP_WINANSI);
        if (!(this->*chaine.handle)) {
            Liberer();
            return;
        }
    }
    m_nFormat = ::RegisterClipboardFormatA("CF_VXDATA");
    if (m_nFormat == 0) {
        LogLastErrorFileGestion("VixWin : format CF_VXDATA");
        Liberer();
    }
}

void CLiaisonVixWin::Liberer()
{
    if (m_idInst == 0)
        return;
    for (HSZ* handle : {&m_hszService, &m_hszTopic, &m_hszPatients, &m_hszConfigure, &m_hszLink}) {
        if (*handle)
            ::DdeFreeStringHandle(m_idInst, *handle);
        *handle = nullptr;
    }
    ::DdeUninitialize(m_idInst);
    m_idInst = 0;
}

void CLiaisonVixWin::LancerVixWin()
{
    // The start and its wait log their own failures.
    DemarrerEtAttendreInactif(LireApplicationIni(kSection, "Executable", "VIXWIN.EXE"));
}

void CLiaisonVixWin::EnvoyerPatient()
{
    if (m_idInst == 0)
        return;
    CWnd* principale = AfxGetMainWnd();
    const auto* patient =
        principale ? reinterpret_cast<const TPatient*>(principale->SendMessage(WMU_PATIENT_COURANT, 0, 0)) : nullptr;
    if (!patient)
        return;
    // A longer number would not fit the block: VixWin would read another
    // patient's number, or none.
    if (patient->Numero < 0 || patient->Numero > kNumeroMaximal) {
        CString message;
        message.Format(kNumeroTropLong, static_cast<int>(patient->Numero));
        AfxMessageBox(message, MB_ICONEXCLAMATION);
        return;
    }
    // A conversation that VixWin ended without our callback hearing of it
    // (the system's DDE library does not always say so) is dropped with the
    // DDE instance that held it, which may no longer connect: the patient
    // goes to the VixWin running now.
    if (m_hConv && !ConversationOuverte()) {
        ::DdeDisconnect(m_hConv);
        m_hConv = nullptr;
        Liberer();
        Initialiser();
        if (m_idInst == 0)
            return;
    }
    if (!m_hConv) {
        m_hConv = ::DdeConnect(m_idInst, m_hszService, m_hszTopic, nullptr);
        if (!m_hConv)
            return;
    }
    TBlocPatientVixWin bloc{};
    AfxCopyField(bloc.Nom, AfxFieldText(patient->Nom));
    AfxCopyField(bloc.Prenom, AfxFieldText(patient->Prenom));
    CString numero;
    numero.Format("%06d", static_cast<int>(patient->Numero));
    AfxCopyField(bloc.Numero, numero);

    HDDEDATA donnees = ::DdeCreateDataHandle(m_idInst, reinterpret_cast<LPBYTE>(&bloc), sizeof bloc, 0, m_hszPatients,
                                             m_nFormat, 0);
    if (!donnees)
        return;
    // The data handle goes to the system with the transaction.
    ::DdeClientTransaction(reinterpret_cast<LPBYTE>(donnees), static_cast<DWORD>(-1), m_hConv, m_hszPatients, m_nFormat,
                           XTYP_POKE, kDelaiEnvoiMs, nullptr);
}

BOOL CLiaisonVixWin::ConversationOuverte() const
{
    if (!m_hConv)
        return FALSE;
    CONVINFO info{};
    info.cb = sizeof info;
    return ::DdeQueryConvInfo(m_hConv, QID_SYNC, &info) != 0 && (info.wStatus & ST_CONNECTED) != 0;
}

HDDEDATA CALLBACK CLiaisonVixWin::DdeCallback(UINT type, UINT, HCONV conversation, HSZ, HSZ, HDDEDATA, ULONG_PTR,
                                              ULONG_PTR)
{
    // VixWin went away: the next sending connects again.
    if (type == XTYP_DISCONNECT && g_pLiaisonVixWin && conversation == g_pLiaisonVixWin->m_hConv)
        g_pLiaisonVixWin->m_hConv = nullptr;
    return nullptr;
}

void DemarrerVixWin(CQUARTELIS32Doc&)
{
    if (!g_liaison)
        g_liaison = std::make_unique<CLiaisonVixWin>();
    g_liaison->LancerVixWin();
    g_liaison->EnvoyerPatient();
}

void TerminerLiaisonVixWin()
{
    g_liaison.reset();
}
