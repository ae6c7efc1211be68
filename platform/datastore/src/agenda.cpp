// Appointments of a practitioner's chair between two days.

#include "datastore.h"

#include "key_encoding.h"
#include "table_state.h"

#include <cstring>

int CBtrieveAgenda::LireAgendaEntreDeuxDates(int praticien, const char* fauteuil, UINT32 premierJour,
                                             UINT32 dernierJour, HWND fenetre, UINT message)
{
    CEtatTable& e = Etat();
    constexpr int CLE_PRATICIEN = 3;
    std::string prefixe;
    int st = EncoderValeurNombre(e.descripteur.cles[CLE_PRATICIEN], praticien, prefixe);
    std::vector<std::string> lignes;
    if (st == BT_OK)
        st = e.LirePrefixe(CLE_PRATICIEN, prefixe, lignes);
    if (st != BT_OK) {
        e.Signaler(st, "lecture de l'agenda");
        return -1;
    }
    const CString chaise = fauteuil ? fauteuil : "";
    int envoyes = 0;
    for (const std::string& d : lignes) {
        const TAgenda& rdv = *reinterpret_cast<const TAgenda*>(d.data());
        if (rdv.Date < premierJour || rdv.Date > dernierJour)
            continue;
        // A workstation without a chair follows the appointments that have
        // none, as the walks from one appointment to the next do.
        if (AfxFieldText(rdv.CodeFauteuil).CompareNoCase(chaise) != 0)
            continue;
        const LRESULT suite = SendMessageA(fenetre, message, static_cast<WPARAM>(envoyes),
                                           reinterpret_cast<LPARAM>(d.data()));
        ++envoyes;
        if (suite == 0)
            break;
    }
    return envoyes;
}
