// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMap>
#include <QString>
#include <QWidget>

#include "ui/screen_reader.h"

namespace testing_support {

// The name a screen reader hears for every control of `window` that can take the
// focus, by design name, read from the window's accessible tree as a screen reader
// walks it. A hidden helper found in the tree fails the test.
inline QMap<QString, QString> AccessibleNames(QWidget& window) {
  QMap<QString, QString> names;
  const auto walk = [&names](const auto& self, QAccessibleInterface* node) -> void {
    if (node == nullptr) {
      return;
    }
    if (auto* widget = qobject_cast<QWidget*>(node->object())) {
      EXPECT_FALSE(ui::IsHiddenFromScreenReaders(*widget))
          << widget->objectName().toStdString() << " is exposed";
      if (widget->focusPolicy() != Qt::NoFocus && widget->focusProxy() == nullptr &&
          !widget->objectName().isEmpty()) {
        names.insert(widget->objectName(), node->text(QAccessible::Name));
      }
    }
    for (int i = 0; i < node->childCount(); ++i) {
      self(self, node->child(i));
    }
  };
  walk(walk, QAccessible::queryAccessibleInterface(&window));
  return names;
}

// Compares the names with the expected ones, control by control, so a failure says
// which control is named wrongly, missing or unexpected.
inline void ExpectAccessibleNames(QWidget& window, const QMap<QString, QString>& expected) {
  const QMap<QString, QString> names = AccessibleNames(window);
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    ASSERT_TRUE(names.contains(it.key())) << "not in the accessible tree";
    EXPECT_EQ(names.value(it.key()), it.value());
  }
  for (auto it = names.begin(); it != names.end(); ++it) {
    EXPECT_TRUE(expected.contains(it.key()))
        << "unexpected " << it.key().toStdString() << ": \"" << it.value().toStdString() << "\"";
  }
}

}  // namespace testing_support
