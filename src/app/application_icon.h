// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace app {

inline constexpr const char* kDesktopFileName = "org.verimund.Verimund";

// The program's icon at every size it is drawn for (16 to 256 pixels). Each drawing is
// read the first time a size needs it.
QIcon ApplicationIcon();

// The same drawings, offered in the sizes a window frame shows: title bars, task bars
// and window switchers, 16 to 64 pixels, taken from the larger drawings on a
// high-density screen. The window system is sent the icon in every size it offers, as
// the window first shows. Set on the application, it is the icon of the main window and
// of every child window that has none of its own.
QIcon WindowFrameIcon();

}  // namespace app
