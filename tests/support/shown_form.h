// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>
#include <utility>

#include "support/find_control.h"

namespace testing_support {

// A window shown on its own and active, so focus and keys act as for a user; controls
// are found by their design names.
template <typename Form>
struct ShownForm {
  Form form;

  template <typename... Args>
  explicit ShownForm(Args&&... args) : form(std::forward<Args>(args)...) {
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QApplication::setActiveWindow(&form);
  }

  template <typename Widget, typename Name>
  Widget* Named(const Name& name) {
    return Find<Widget>(form, name);
  }

  // Clicks into the box and types, as a user would.
  template <typename Box>
  void Type(Box* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
  }
};

}  // namespace testing_support
