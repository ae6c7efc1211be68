#pragma once
// The user-interface part of the class library: message maps, windows, the
// application, documents, views, frames, control bars and extension
// libraries; dialogs and controls when present.

#include "afx_ui_ids.h"
#include "afx_ui_cmdtarget.h"
#include "afx_ui_wnd.h"
#include "afx_ui_wndmsg.h"
#include "afx_ui_dc.h"
#include "afx_ui_app.h"
#include "afx_ui_docview.h"
#include "afx_ui_view.h"
#include "afx_ui_frame.h"
#include "afx_ui_bars.h"
#include "afx_ui_extension.h"
#if __has_include("afx_ui_dialog.h")
#include "afx_ui_dialog.h"
#endif
#if __has_include("afx_ui_controls.h")
#include "afx_ui_controls.h"
#endif
