#pragma once
// The class library: everything a program or module library of the system uses.

#include "afx_core.h"
#include "afx_string.h"
#include "afx_object.h"
#include "afx_geometry.h"
#include "afx_resource.h"
#if __has_include("afx_util.h")
#include "afx_util.h"
#endif
#if __has_include("afx_ui.h")
#include "afx_ui.h"
#endif
