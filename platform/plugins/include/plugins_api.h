#pragma once
// Export macro of Plugins.dll.
#ifdef QX_BUILDING_PLUGINS
#define PLUGINS_API __declspec(dllexport)
#else
#define PLUGINS_API __declspec(dllimport)
#endif
