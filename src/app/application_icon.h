// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace app {

inline constexpr const char* kDesktopFileName = "org.verimund.Verimund";

// The program's icon as the window frames show it: title bars, task bars and window
// switchers. It offers 16 to 64 pixels, the sizes the window system is sent as a window
// first shows, and is drawn from the larger drawings (to 256 pixels) on a high-density
// screen; each drawing is read the first time a size needs it. Set on the application,
// it is the icon of the main window and of every child window that has none of its own.
QIcon WindowFrameIcon();

}  // namespace app
