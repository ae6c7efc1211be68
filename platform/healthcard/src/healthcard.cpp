// The health-card service as far as the program drives it: a command to the
// service (the start command at start-up, "Q" to quit at shut-down and when
// the practitioner changes) and the check of the archive files at session
// opening. The stand-in has no card reader behind it: it records each call in
// the services journal and answers that the command was taken.
#include <windows.h>

#include <string>

#include "service_journal.h"

namespace {

std::string Nombre(long valeur) { return std::to_string(valeur); }

} // namespace

// fenetre: window to answer to, or none; commande: the command text, or none
// (the start command passes none with code 5). Journal line:
// HealthCard.dll ExecuteCommandeSV <window handle> <command or "<aucune>"> <code>.
// A text command is journaled as it is, so "<aucune>" stands only for none.
extern "C" int __stdcall ExecuteCommandeSV(HWND fenetre, const char* commande, int code)
{
    qxservices::Journaliser({"HealthCard.dll", "ExecuteCommandeSV",
                             Nombre(static_cast<long>(reinterpret_cast<INT_PTR>(fenetre))),
                             commande ? commande : "<aucune>", Nombre(code)});
    return 1;
}

// Nothing is archived here, so nothing is missing: the check passes.
extern "C" int __stdcall VerifieArchivageDesFichiersRS_()
{
    qxservices::Journaliser({"HealthCard.dll", "VerifieArchivageDesFichiersRS_"});
    return 1;
}

// The teletransmission dialogs, opened over the given window. Without the
// health-card software there is nothing to show: each call is journaled as
// HealthCard.dll <entry> <window handle> and answers that the dialog closed.
namespace {

int JournaliserDialogue(const char* entree, void* parent)
{
    qxservices::Journaliser({"HealthCard.dll", entree, Nombre(static_cast<long>(reinterpret_cast<INT_PTR>(parent)))});
    return 1;
}

} // namespace

extern "C" int __stdcall ExecDlgTeletransmissionFSE(void* parent)
{
    return JournaliserDialogue("ExecDlgTeletransmissionFSE", parent);
}
extern "C" int __stdcall ExecDlgReceptionArlTeletrans(void* parent)
{
    return JournaliserDialogue("ExecDlgReceptionArlTeletrans", parent);
}
extern "C" int __stdcall ExecDlgTraductionARLTeletrans(void* parent)
{
    return JournaliserDialogue("ExecDlgTraductionARLTeletrans", parent);
}
extern "C" int __stdcall ExecDlgProprietesTeletrans(void* parent)
{
    return JournaliserDialogue("ExecDlgProprietesTeletrans", parent);
}
