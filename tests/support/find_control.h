// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

namespace testing_support {

// The control of that design name under `root`; a missing one fails the test.
template <typename Widget>
Widget* Find(const QObject& root, const QString& name) {
  auto* widget = root.findChild<Widget*>(name);
  EXPECT_NE(widget, nullptr) << "no " << name.toStdString();
  return widget;
}
template <typename Widget>
Widget* Find(const QObject& root, const char* name) {
  return Find<Widget>(root, QString::fromLatin1(name));
}

}  // namespace testing_support
