// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace app {

inline constexpr const char* kDesktopFileName = "org.verimund.Verimund";

// The program's icon at every size it is drawn for. Set on the application, it is the
// icon of the main window and of every child window that has none of its own.
QIcon ApplicationIcon();

}  // namespace app
