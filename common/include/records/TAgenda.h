#pragma once
// Appointment records: TAgenda (table of GetBtrieveAgenda, key 0 = appointment
// key, key 2 = patient), its memo TMemoAgenda (GetBtrieveMemoAgenda) and its
// extension TAgendaEx (GetBtrieveAgendaEx), both found by the appointment key.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct TAgenda {
    std::uint32_t Cle;                       // appointment key, key 0
    std::uint32_t Date;                      // day word of DATEtoUINT32
    std::uint32_t Heure;                     // time word of DATEtoUINT32
    std::uint32_t NumeroPatient;             // key 2
    std::uint32_t NumeroPraticien;
    char CodeFauteuil[5];                    // chair
    std::uint32_t Duree;                     // end time = start time + 60 x duration
    // Kind and flags: kinds 0 and 80 are patient appointments; the
    // appointments list of the patient record writes 0x40 or 0.
    std::uint32_t Genre;
    char CodeA[5];
    char CodeB[5];
    std::uint8_t m_Reserve02B[96 - 43];
    char CodeStatut[5];                      // general-parameter code ("EREN")
    std::uint8_t m_Reserve065[128 - 101];
};

struct TMemoAgenda {
    std::uint32_t Cle;
    std::uint8_t m_Reserve004[32 - 4];
    char Memo[1024];
};

struct TAgendaEx {
    std::uint32_t Cle;
    std::uint8_t m_Reserve004[1034 - 4];
    std::uint32_t Date;                      // date word
};

#pragma pack(pop)

static_assert(sizeof(TAgenda) == 128);
static_assert(offsetof(TAgenda, Cle) == 0);
static_assert(offsetof(TAgenda, Date) == 4);
static_assert(offsetof(TAgenda, Heure) == 8);
static_assert(offsetof(TAgenda, NumeroPatient) == 12);
static_assert(offsetof(TAgenda, NumeroPraticien) == 16);
static_assert(offsetof(TAgenda, CodeFauteuil) == 20);
static_assert(offsetof(TAgenda, Duree) == 25);
static_assert(offsetof(TAgenda, Genre) == 29);
static_assert(offsetof(TAgenda, CodeA) == 33);
static_assert(offsetof(TAgenda, CodeB) == 38);
static_assert(offsetof(TAgenda, CodeStatut) == 96);

static_assert(sizeof(TMemoAgenda) == 1056);
static_assert(offsetof(TMemoAgenda, Memo) == 32);

static_assert(sizeof(TAgendaEx) == 1038);
static_assert(offsetof(TAgendaEx, Date) == 1034);
