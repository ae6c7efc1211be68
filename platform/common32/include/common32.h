#pragma once
// The suite's common library (COMMON32.dll): settings store, INI files, edition
// and language, language resources, folders, texts, dates, money, teeth,
// drawing helpers, external programs and the error log.

#include "common32_edition.h"
#include "common32_settings.h"
#include "common32_resources.h"
#include "common32_folders.h"
#include "common32_dir_dialog.h"
#include "common32_text.h"
#include "common32_dates.h"
#include "common32_money.h"
#include "common32_teeth.h"
#include "common32_drawing.h"
#include "common32_process.h"
#include "common32_log.h"
#include "common32_tooltip.h"
#include "common32_button.h"
#include "common32_statics.h"
#include "common32_edit_montant.h"
#include "common32_printer.h"
#include "common32_editbase.h"
#include "common32_zipcode.h"
#include "common32_insee.h"
#include "common32_edit_telephone.h"
#include "common32_listboxmc.h"
#include "common32_sms.h"
#include "common32_combobox.h"
