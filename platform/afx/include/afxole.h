#pragma once
#include "afx.h"
#include "afx_ole_datasource.h"
