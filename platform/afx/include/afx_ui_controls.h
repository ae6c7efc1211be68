#pragma once
// Wrappers of the Windows controls. Each is a CWnd: Create makes a new control
// (a child of pParentWnd), DDX_Control or SubclassDlgItem adopts one of a
// dialog template; the other members send the control its messages.

#include "afx_ui_controls_basic.h"
#include "afx_ui_controls_common.h"
#include "afx_ui_controls_list.h"
#include "afx_ui_controls_hotkey.h"
