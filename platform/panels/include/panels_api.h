#pragma once
// Export macro of Panels.dll.
#ifdef QX_BUILDING_PANELS
#define PANELS_API __declspec(dllexport)
#else
#define PANELS_API __declspec(dllimport)
#endif
