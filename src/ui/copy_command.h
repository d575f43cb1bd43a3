// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QAction;
class QLineEdit;
class QWidget;

namespace ui {

// A window's command that puts its content on the clipboard as text: Ctrl+Shift+C
// anywhere in `form`, the form's own context menu, and an entry after the usual ones
// in the context menus of `boxes`. `text` is asked at the moment of copying.
QAction* AddCopyCommand(QWidget& form, const QString& caption, std::function<QString()> text,
                        const std::vector<QLineEdit*>& boxes);

}  // namespace ui
