// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/physical_constants.h"

#include <QFontMetricsF>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <limits>

#include "info/constants_table.h"
#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/twips.h"

namespace info {
namespace {

using namespace ui::design;

const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("Physical Constants"),
                                    .widthTwips = 9870,
                                    .heightTwips = 6075,
                                    .name = "PhysicalConstants",
                                    .escapeCloses = true};

constexpr ui::ControlSpec kControls[] = {
    {"Label1",
     Kind::FittedLabel,
     3015,
     360,
     3345,
     435,
     "Physical Constants",
     kCentred,
     kSystemColour,
     kSystemColour,
     {18, true, "Arial"}},
    {"Text1", Kind::MultiLineBox, 240, 960, 4335, 3855},
    {"Text2", Kind::MultiLineBox, 4920, 960, 4335, 3855},
    {"Command1", Kind::Button, 9080, 50, 375, 375, "X", kPlain, kSystemColour, kSystemColour, {8.25, true}},
};

constexpr double kDesignPoints = 8.25;
constexpr double kSmallestPoints = 6;

// Tab stops at which every value lines up: a name followed by k tabs (1 to 3) must end
// before stop 4 - k and, for k < 3, at or after stop 3 - k. So stop 1 lies between the
// names with 3 tabs and those with 2, stop 2 between those with 2 and those with 1,
// and stop 3, where the values start, a little after the widest name with 1 tab.
QList<qreal> ValueTabStops(const QFontMetricsF& metrics) {
  std::array<qreal, 4> narrowest;
  std::array<qreal, 4> widest{};
  narrowest.fill(std::numeric_limits<qreal>::max());
  for (const ConstantsColumn column : {ConstantsColumn::Left, ConstantsColumn::Right}) {
    for (const ConstantRow& row : ConstantRows(column)) {
      const qreal width = metrics.horizontalAdvance(QString::fromUtf8(row.name));
      narrowest[row.tabs] = std::min(narrowest[row.tabs], width);
      widest[row.tabs] = std::max(widest[row.tabs], width);
    }
  }
  const qreal gap = metrics.horizontalAdvance(QStringLiteral("00"));
  const qreal first = std::max(widest[3] + gap / 2, (widest[3] + narrowest[2]) / 2);
  const qreal second = std::max(first + gap, (widest[2] + narrowest[1]) / 2);
  const qreal third = std::max(second + gap, widest[1] + gap);
  return {first, second, third};
}

void SetColumnFont(QPlainTextEdit& box, const QFont& font, const QList<qreal>& tabStops) {
  box.setFont(font);
  QTextOption option = box.document()->defaultTextOption();
  option.setTabArray(tabStops);
  box.document()->setDefaultTextOption(option);
}

// Whether the laid-out text fits the box without scroll bars.
bool FitsInside(const QPlainTextEdit& box) {
  const auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box.document()->documentLayout());
  qreal height = 2 * box.document()->documentMargin();
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    height += layout->blockBoundingRect(block).height();
  }
  const QSize room = box.size() - 2 * QSize(box.frameWidth(), box.frameWidth());
  return layout->documentSize().width() <= room.width() && height <= room.height();
}

// Read-only: the user selects and copies, but cannot type.
void MakeReadOnly(QPlainTextEdit& box, ConstantsColumn column) {
  box.setLineWrapMode(QPlainTextEdit::NoWrap);
  // The widget breaks lines at "\n"; the carriage returns of the stored text would show.
  box.setPlainText(ui::LinesForBox(ConstantsText(column)));
  box.setReadOnly(true);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

}  // namespace

PhysicalConstants::PhysicalConstants() : ui::ChildForm(kDesign) {
  ui::BuildControls(*this, kControls);
  auto& left = ui::ControlNamed<QPlainTextEdit>(*this, "Text1");
  auto& right = ui::ControlNamed<QPlainTextEdit>(*this, "Text2");
  auto& close = ui::ControlNamed<QPushButton>(*this, "Command1");
  MakeReadOnly(left, ConstantsColumn::Left);
  MakeReadOnly(right, ConstantsColumn::Right);
  ui::SetTabStops({&left, &right, &close});
  left.setAccessibleName(QStringLiteral("Physical constants, first column"));
  right.setAccessibleName(QStringLiteral("Physical constants, second column"));
  close.setAccessibleName(QStringLiteral("Close"));
  // The design's face is not on every system: a wider substitute is set smaller until
  // both columns fit their boxes.
  QFont font = ui::DesignFont(kDesignPoints, false);
  for (;;) {
    // One set of stops, measured over both columns, serves both.
    const QList<qreal> tabStops = ValueTabStops(QFontMetricsF(font));
    SetColumnFont(left, font, tabStops);
    SetColumnFont(right, font, tabStops);
    if (FitsInside(left) && FitsInside(right)) {
      // The box would add scroll bars while it is hidden, before it can see the fit.
      for (QPlainTextEdit* box : {&left, &right}) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      }
      break;
    }
    if (font.pointSizeF() <= kSmallestPoints) {
      break;
    }
    font.setPointSizeF(font.pointSizeF() - 0.25);
  }
  connect(&close, &QPushButton::clicked, this, &PhysicalConstants::CloseWindow);
}

}  // namespace info
