#pragma once
// Utilities of the class library: collections, dates and times, files,
// drawing, menus, image lists, the wait cursor and thread locks.

#include "afx_util_handlemap.h"
#include "afx_util_collection.h"
#include "afx_util_array.h"
#include "afx_util_list.h"
#include "afx_util_map.h"
#include "afx_util_typed.h"
#include "afx_util_time.h"
#include "afx_util_oledate.h"
#include "afx_util_file.h"
#include "afx_util_filefind.h"
#include "afx_util_gdi.h"
#include "afx_util_dc.h"
#include "afx_util_menu.h"
#include "afx_util_imagelist.h"
#include "afx_util_waitcursor.h"
#include "afx_util_sync.h"
