#pragma once
// A "..." button's reference dialog (schemes, insurers...) opened by the
// shell; its answer, left in the exchange buffer, goes back to the caller
// with WMU_RETOUR_DISPLAY_DIALOG (the button's id). The buffer holds the
// answer only: what it held before (another dialog's result) is not taken
// for a choice, and comes back once the answer is read.

#include <cstring>

#include "FenetrePrincipale.h"
#include "datastore.h"
#include "wmu_messages.h"

// The shell's reference-data dialogs of the "..." buttons.
inline constexpr WPARAM kDialogueMutuelles = 6;
inline constexpr WPARAM kDialogueRegimes = 12;

inline void AppelerDialogueDeReference(CWnd& appelant, int idBouton, WPARAM numeroDialogue)
{
    auto* zone = reinterpret_cast<TZoneEchange*>(DonneZoneEchange());
    if (!zone)
        return;
    const TZoneEchange avant = *zone;
    std::memset(zone->Octets, 0, sizeof(TMutuelle));
    EnvoyerPrincipale(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, numeroDialogue, 0);
    appelant.SendMessage(WMU_RETOUR_DISPLAY_DIALOG, static_cast<WPARAM>(idBouton), 0);
    *zone = avant;
}
