// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

#include "ui/child_form.h"
#include "ui/fit_to_text.h"
#include "ui/keyboard.h"
#include "ui/screen_reader.h"

namespace ui {
namespace {

// A click checks an unchecked box and unchecks a checked or greyed one.
class DesignCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override {
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
  }
};

Qt::Alignment Across(const ControlSpec& control) {
  if (control.look & kCentred) {
    return Qt::AlignHCenter;
  }
  return (control.look & kRightAligned) ? Qt::AlignRight : Qt::AlignLeft;
}

QLabel* MakeLabel(const ControlSpec& control, const QString& text, QWidget& parent) {
  auto* label = new QLabel(text, &parent);
  label->setWordWrap(control.kind == Kind::Label && !(control.look & kOneLine));
  if (control.look & kBordered) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }
  label->setAlignment(Across(control) | ((control.look & kMiddle) ? Qt::AlignVCenter : Qt::AlignTop));
  return label;
}

QWidget* Create(const ControlSpec& control, const QString& text, QWidget& parent, QWidget& form,
                const QRect& place) {
  switch (control.kind) {
    case Kind::Label:
    case Kind::FittedLabel:
      return MakeLabel(control, text, parent);
    case Kind::Box: {
      auto* box = new QLineEdit(text, &parent);
      if (control.look & kCentred) {
        box->setAlignment(Qt::AlignCenter);
      }
      return box;
    }
    case Kind::MultiLineBox: {
      auto* box = new QPlainTextEdit(text, &parent);
      box->setTabChangesFocus(true);
      if (control.look & kCentred) {
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        box->document()->setDefaultTextOption(option);
      }
      return box;
    }
    case Kind::Combo: {
      auto* combo = new NamedComboBox(&parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setEditText(text);
      return combo;
    }
    case Kind::List: {
      auto* list = new QListView(&parent);
      list->setEditTriggers(QAbstractItemView::NoEditTriggers);
      return list;
    }
    case Kind::Button: {
      auto* button = new QPushButton(text, &parent);
      PressOnEnter(*button);
      if (control.look & kDefault) {
        new DefaultButton(form, *button);
      }
      return button;
    }
    case Kind::TabButton: {
      QPushButton* button = AddTabButton(form, control.name, place);
      button->setText(text);
      return button;
    }
    case Kind::CheckBox: {
      auto* box = new DesignCheckBox(text, &parent);
      box->setTristate(true);
      return box;
    }
    case Kind::Option:
      return new QRadioButton(text, &parent);
    case Kind::Frame:
      return new QGroupBox(text, &parent);
    case Kind::Picture: {
      auto* picture = new QLabel(&parent);
      picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      picture->setLineWidth(2);
      picture->setAlignment(Qt::AlignCenter);
      // QIcon takes the drawing made for the screen's pixel ratio ("face@2x.png" at 2),
      // so the picture stays crisp on a high-density screen.
      const QIcon drawing(text);
      picture->setPixmap(drawing.pixmap(drawing.availableSizes().value(0), picture->devicePixelRatioF()));
      return picture;
    }
  }
  return nullptr;
}

// Whether what shows behind a control that paints no background of its own is a paper
// the design fixes: the first widget up the chain that fills its background decides.
bool OnFixedPaper(const QWidget& parent) {
  for (const QWidget* widget = &parent; widget != nullptr; widget = widget->parentWidget()) {
    if (widget->autoFillBackground()) {
      return widget->palette().isBrushSet(QPalette::Active, QPalette::Window);
    }
  }
  return false;
}

// A design that fixes one of a control's colours gets the other fixed too, black ink or
// white paper: else a dark theme pairs the fixed colour with its own, white text on
// the fixed yellow or black figures on a dark field.
void Colour(QWidget& widget, const ControlSpec& control, const QWidget& parent) {
  if (control.paper == kSystemColour && control.ink == kSystemColour) {
    return;
  }
  QPalette palette = widget.palette();
  const bool isBox = control.kind == Kind::Box || control.kind == Kind::MultiLineBox ||
                     control.kind == Kind::Combo || control.kind == Kind::List;
  const bool ownPaper = control.paper != kSystemColour || isBox || !OnFixedPaper(parent);
  if (ownPaper) {
    const QColor paper =
        control.paper != kSystemColour ? QColor(static_cast<QRgb>(control.paper)) : QColor(Qt::white);
    palette.setColor(isBox ? QPalette::Base : QPalette::Window, paper);
    palette.setColor(QPalette::Button, paper);
    // A box paints its own paper inside its frame; filling it all would also paint
    // the frame's rounded corners.
    widget.setAutoFillBackground(!isBox);
  }
  if (control.ink != kSystemColour) {
    const QColor ink(static_cast<QRgb>(control.ink));
    palette.setColor(isBox ? QPalette::Text : QPalette::WindowText, ink);
    palette.setColor(QPalette::ButtonText, ink);
  } else {
    SetBlackInk(palette, isBox ? QPalette::Text : QPalette::WindowText);
    SetBlackInk(palette, QPalette::ButtonText);
  }
  widget.setPalette(palette);
}

bool TakesFocus(Kind kind) {
  switch (kind) {
    case Kind::Label:
    case Kind::FittedLabel:
    case Kind::Frame:
    case Kind::Picture:
    case Kind::TabButton:
      return false;
    default:
      return true;
  }
}

}  // namespace

void SetBlackInk(QPalette& palette, QPalette::ColorRole role) {
  palette.setColor(role, Qt::black);
  palette.setColor(QPalette::Disabled, role, QColor(0x50, 0x50, 0x50));
}

QWidget* BuildControl(QWidget& form, const ControlSpec& control, const QString& name) {
  QWidget* parent = control.frame ? &ControlNamed<QGroupBox>(form, control.frame) : &form;
  const QRect place = TwipsRect(control.left, control.top, control.width, control.height);
  QWidget* widget = Create(control, QString::fromUtf8(control.text), *parent, form, place);
  widget->setObjectName(name);
  if (control.font.points > 0) {
    widget->setFont(DesignFont(control.font));
  }
  if (control.kind == Kind::FittedLabel) {
    FitToText(*static_cast<QLabel*>(widget), place);
  } else {
    widget->setGeometry(place);
  }
  if (*control.text != '\0' && control.kind != Kind::FittedLabel) {
    if (control.look & kFitWhenPainted) {
      FitCaptionWhenPainted(*widget);
    } else {
      FitCaption(*widget);
    }
  }
  Colour(*widget, control, *parent);
  if (TakesFocus(control.kind)) {
    widget->setFocusPolicy(Qt::ClickFocus);
  }
  return widget;
}

void BuildControls(QWidget& form, std::span<const ControlSpec> controls) {
  for (const ControlSpec& control : controls) {
    BuildControl(form, control);
  }
}

void SetTabOrder(const std::vector<QWidget*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(order[i - 1], order[i]);
  }
}

void SetTabStops(const std::vector<QWidget*>& stops) {
  for (QWidget* stop : stops) {
    stop->setFocusPolicy(Qt::StrongFocus);
  }
  SetTabOrder(stops);
}

}  // namespace ui
