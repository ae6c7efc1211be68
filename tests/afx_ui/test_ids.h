#pragma once
// Resource and command ids of the tests (shared by the .rc script).

#define IDR_TEST_FRAME 41100
#define IDD_BAR_TOP 41200
#define IDC_BAR_PUSH 41201
#define IDC_BAR_CHECK 41202
#define IDC_BAR_ORPHAN 41203
#define IDC_BAR_FREE_CHECK 41204
#define IDC_BAR_OWN 41205
#define IDD_BAR_RIGHT 41210
#define IDC_BAR_RIGHT_PUSH 41211
#define IDS_PANE_PATIENT 41000
#define IDS_TEXT_PROGRAM 41001
#define ID_CMD_DISABLED 41301
#define ID_CMD_CHECKED 41302
#define ID_CMD_ORPHAN 41303
#define ID_CMD_PLAIN 41304
#define ID_CMD_RENAMED 41305
