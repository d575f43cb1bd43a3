// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window that reaches into the frame, which the layers forbid.
#include "app/mdi_form1.h"
#include "converter/category.h"
