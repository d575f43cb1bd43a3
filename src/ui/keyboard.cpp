// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace ui {
namespace {

// Adds key handling to existing controls through event filters and shortcuts, without subclassing
// the controls. EnterPresses and CtrlEnterBreaksLine are children of the control they watch and go
// with it; returning true consumes the key, false leaves it to the control. FocusNextTabStopWithin
// keeps no state and walks Qt's focus chain afresh at each call.
bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Modifiers other than the keypad's, which only says which Enter key it was.
Qt::KeyboardModifiers Held(const QKeyEvent& key) { return key.modifiers() & ~Qt::KeypadModifier; }

class EnterPresses : public QObject {
 public:
  explicit EnterPresses(QPushButton& button) : QObject(&button), m_button(button) {
    button.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &m_button || event->type() != QEvent::KeyPress) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Auto-repeat is passed on, so holding the key down clicks once here.
    if (!IsEnter(*key) || Held(*key) != Qt::NoModifier || key->isAutoRepeat()) {
      return false;
    }
    m_button.click();
    return true;
  }

 private:
  QPushButton& m_button;
};

class CtrlEnterBreaksLine : public QObject {
 public:
  explicit CtrlEnterBreaksLine(QPlainTextEdit& box) : QObject(&box), m_box(box) {
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &m_box || event->type() != QEvent::KeyPress || m_box.isReadOnly()) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl must be the only modifier: Ctrl+Shift+Enter goes on to the box.
    if (!IsEnter(*key) || Held(*key) != Qt::ControlModifier) {
      return false;
    }
    // Replaces a selection, as typing would.
    m_box.insertPlainText(QStringLiteral("\n"));
    return true;
  }

 private:
  QPlainTextEdit& m_box;
};

// "Save" with Ctrl+S gives "Save (Ctrl+S)"; an empty tip gives "Ctrl+S".
QString WithKeys(const QString& tip, const QKeySequence& keys) {
  const QString named = keys.toString(QKeySequence::NativeText);
  return tip.isEmpty() ? named : QStringLiteral("%1 (%2)").arg(tip, named);
}

}  // namespace

QShortcut* AddButtonShortcut(QWidget& window, QPushButton& button, const QKeySequence& keys) {
  auto* shortcut = new QShortcut(keys, &window);
  // The whole window, not only while the button has the focus: buttons take the focus
  // by mouse only.
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  // The button as context ends the connection when it is destroyed, so the captured reference is
  // not used after that.
  QObject::connect(shortcut, &QShortcut::activated, &button, [&button] {
    if (button.isEnabled() && button.isVisible()) {
      button.click();
    }
  });
  // Extends the tooltip set so far; one set after this call would drop the keys.
  button.setToolTip(WithKeys(button.toolTip(), keys));
  return shortcut;
}

void PressOnEnter(QPushButton& button) { new EnterPresses(button); }

void BreakLineOnCtrlEnter(QPlainTextEdit& box) { new CtrlEnterBreaksLine(box); }

bool FocusNextTabStopWithin(QWidget& area, bool next) {
  QWidget* start = QApplication::focusWidget();
  if (start == nullptr || !area.isAncestorOf(start)) {
    // With the focus elsewhere, the walk begins at the area's own place in the chain.
    start = &area;
  }
  QWidget* candidate = start;
  for (;;) {
    candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    // The chain is a ring, so coming back to the start means there is no other tab stop; the focus
    // then stays put.
    if (candidate == nullptr || candidate == start) {
      return false;
    }
    const bool tabStop = (candidate->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    // Visibility is judged relative to the area, which may itself be hidden. A control with a
    // focus proxy would hand the focus on, perhaps out of the area.
    if (tabStop && area.isAncestorOf(candidate) && candidate->isVisibleTo(&area) && candidate->isEnabled() &&
        candidate->focusProxy() == nullptr) {
      candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
}

}  // namespace ui
