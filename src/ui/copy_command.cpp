// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/copy_command.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>

namespace ui {

// Ties one action to the shortcut, the form's context menu and the boxes' menus, so they all end
// in the same handler, which calls `text` and fills the clipboard. The form owns the action.
QAction* AddCopyCommand(QWidget& form, const QString& caption, std::function<QString()> text,
                        const std::vector<QLineEdit*>& boxes) {
  auto* action = new QAction(caption, &form);
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  // A box's own Ctrl+C stays the box's; the shortcut is the window's, whichever of its
  // controls has the focus.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(action, &QAction::triggered, &form,
                   [text = std::move(text)] { QGuiApplication::clipboard()->setText(text()); });
  form.addAction(action);
  form.setContextMenuPolicy(Qt::ActionsContextMenu);
  for (QLineEdit* box : boxes) {
    // With this policy the box emits a signal instead of opening its own menu, which lets the
    // entry be added.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box, action](const QPoint& at) {
      QMenu* menu = box->createStandardContextMenu();
      // popup() returns at once and the caller owns the standard menu, so it must delete itself on
      // closing.
      menu->setAttribute(Qt::WA_DeleteOnClose);
      menu->addSeparator();
      menu->addAction(action);
      menu->popup(box->mapToGlobal(at));
    });
  }
  return action;
}

}  // namespace ui
