// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/child_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <utility>

#include "ui/keyboard.h"
#include "ui/screen_reader.h"
#include "ui/twips.h"

namespace ui {

ChildForm::ChildForm(ChildWindowDesign design, QWidget* parent)
    : QWidget(parent), m_design(std::move(design)) {
  setWindowTitle(m_design.caption);
  if (m_design.name != nullptr) {
    setObjectName(QString::fromLatin1(m_design.name));
  }
  if (m_design.font.points > 0) {
    setFont(DesignFont(m_design.font));
  }
  if (m_design.paper != kSystemColour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(static_cast<QRgb>(m_design.paper)));
    SetBlackInk(palette, QPalette::WindowText);
    setPalette(palette);
    setAutoFillBackground(true);
  }
  if (m_design.escapeCloses) {
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &ChildForm::CloseWindow,
                  Qt::WidgetWithChildrenShortcut);
  }
  InstallAccessibleForms();
}

void ChildForm::CloseWindow() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    frame->close();
  } else {
    close();
  }
}

bool ChildForm::focusNextPrevChild(bool next) { return FocusNextTabStopWithin(*this, next); }

QMdiSubWindow* ShowChild(QMdiArea& area, ChildForm* form, QSize mainTwips) {
  constexpr int kCentredLiftTwips = 2000;
  const ChildWindowDesign& design = form->design();
  Qt::WindowFlags flags = Qt::SubWindow;
  if (design.frame == ChildWindowDesign::Frame::None) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |=
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.minimizeButton) {
      flags |= Qt::WindowMinimizeButtonHint;
    }
  }
  QMdiSubWindow* window = area.addSubWindow(form, flags);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The frame does not take the form's icon by itself: without this every frame shows
  // the program's icon, the clock's face too.
  if (form->testAttribute(Qt::WA_SetWindowIcon)) {
    window->setWindowIcon(form->windowIcon());
  }
  // The designed size is the area the controls are laid out in; a frame adds its title
  // bar and borders around it, so the controls at the bottom stay visible.
  const QMargins frame = window->contentsMargins();
  const QSize outer = TwipsRect(0, 0, design.widthTwips, design.heightTwips).size() +
                      QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  QPoint place;
  if (design.placement == ChildWindowDesign::Placement::Centred) {
    place = TwipsRect((mainTwips.width() - PixelsToTwips(outer.width())) / 2,
                      (mainTwips.height() - kCentredLiftTwips - PixelsToTwips(outer.height())) / 2, 0, 0)
                .topLeft();
  }
  window->setFixedSize(outer);
  window->move(place);
  window->show();
  area.setActiveSubWindow(window);
  return window;
}

void SendTab() {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) {
    return;
  }
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(focused, &press);
}

DefaultButton::DefaultButton(QWidget& form, QPushButton& button)
    : QObject(&form), m_form(form), m_button(&button) {
  qApp->installEventFilter(this);
}

bool DefaultButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || m_button == nullptr) {
    return false;
  }
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
    return false;
  }
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || !m_form.isAncestorOf(widget) || !widget->hasFocus()) {
    return false;
  }
  if (qobject_cast<QPushButton*>(widget) != nullptr) {
    return false;
  }
  m_button->click();
  return true;
}

QPushButton* AddTabButton(QWidget& form, const char* objectName, const QRect& place) {
  auto* button = new QPushButton(&form);
  button->setObjectName(QString::fromLatin1(objectName));
  button->setGeometry(place);
  button->setFocusPolicy(Qt::NoFocus);
  HideFromScreenReaders(*button);
  QObject::connect(button, &QPushButton::clicked, &form, [] { SendTab(); });
  new DefaultButton(form, *button);
  return button;
}

}  // namespace ui
