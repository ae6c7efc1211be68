#pragma once
// The playlist of the patient's appointment later today: when the record
// opens on a patient whose appointment of later today carries media files,
// those files are written as a SMIL playlist in the "PlayList" folder of the
// application and handed to the system's player of ".wpl" files (a waiting
// room plays it in a loop). Every failure is silent: the record opens
// normally whatever happens here.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The whole step, run at the end of the record window's creation. Nothing
// happens while the data library's exchange buffer holds the marker "MP_RDV"
// (which stays); otherwise the buffer's text is emptied first. The waits for
// the player's window (up to three times 2 seconds) run inside this call.
void LanceLaListeDeLectureDuRendezVous(std::int32_t numeroPatient);

// A text as the value of an XML attribute between double quotes: '&', '<',
// '>' and '"' become entities, characters beyond ASCII (code page 1252)
// numeric references, so that the file reads back the same whatever
// encoding the reader assumes for a file without declaration.
std::string ValeurAttributXml(std::string_view texte);

// The SMIL text of an appointment's playlist: one line per media file, in
// the order given, each line ended by a line feed except the last.
std::string TexteDeLaListeDeLecture(std::uint32_t cleRendezVous, const std::vector<std::string>& medias);
