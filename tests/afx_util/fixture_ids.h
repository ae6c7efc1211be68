#pragma once
// Numbers of the resources of the class library's test fixture library.

#define IDS_FIXTURE_ACCENTS 6001
#define IDS_FIXTURE_LONG 6002
#define IDS_FIXTURE_FORMAT 6003
#define IDM_FIXTURE_MENU 6100
#define ID_FIXTURE_OPEN 6101
#define ID_FIXTURE_QUIT 6102
#define ID_FIXTURE_HELP 6103
#define IDB_FIXTURE_BITMAP 6200
