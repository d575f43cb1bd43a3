// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace ui {

inline constexpr const char* kApplicationTitle = "Verimund 98";

// A modal message box titled "Verimund 98" with one OK button and no icon.
void ShowMessage(QWidget* parent, const QString& text);

}  // namespace ui
