// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

// Texts between the windows' controls and the logic, shared by every folder's windows.
namespace ui {

// "w1_3" for row 3 of the array w1.
QString IndexedName(const char* array, int index);

// Box texts are UTF-8 in the logic and QString in the widgets.
inline std::string ToStd(const QString& text) { return text.toStdString(); }
inline QString FromStd(const std::string& text) { return QString::fromStdString(text); }

// The logic's line breaks are carriage return and line feed; a multi-line box's are
// line feeds only.
QString LinesForBox(const std::string& text);
std::string LinesFromBox(const QString& text);

}  // namespace ui
