// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <cmath>
#include <memory>

#include "app/mdi_form1.h"
#include "support/find_control.h"
#include "support/temp_data_file.h"

namespace {

using testing_support::Find;
using testing_support::TempDataFile;

// Every window the toolbar opens inside the program (the calculator is another
// program) and the converter; configuring, the converter in that mode and the group
// names dialog it then opens.
std::unique_ptr<app::MDIForm1> OpenEveryWindow(const TempDataFile& data, bool configuring) {
  auto window = app::MDIForm1::Start(QString::fromStdString(data.Path()));
  if (window == nullptr) {
    ADD_FAILURE() << "the program did not start";
    return window;
  }
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const auto click = [](QWidget& root, const char* name) {
    if (auto* button = Find<QPushButton>(root, name)) {
      QTest::mouseClick(button, Qt::LeftButton);
    }
  };
  QWidget& toolbar = *window->findChild<QWidget*>("Picture1");
  click(toolbar, "Command1");
  if (window->Converter() != nullptr) {
    if (configuring) {
      click(*window->Converter(), "Command1");
      click(*window->Converter(), "Command8");
    }
  }
  for (const char* tool :
       {"Command15", "Command14", "Command13", "Command16", "Command19", "Command17", "Command23"}) {
    click(toolbar, tool);
  }
  EXPECT_EQ(window->MdiArea()->subWindowList().size(), configuring ? 9 : 8);
  QApplication::processEvents();
  return window;
}

// The child window's form a control lies in; the main window's own controls have none.
const QWidget* FormOf(const QWidget& widget) {
  const QWidget* form = widget.parentWidget();
  while (form != nullptr && qobject_cast<const QMdiSubWindow*>(form->parentWidget()) == nullptr) {
    form = form->parentWidget();
  }
  return form;
}

QString Describe(const QWidget& widget) {
  const QWidget* form = FormOf(widget);
  return QStringLiteral("%1 in %2")
      .arg(widget.objectName(), form ? form->objectName() : QStringLiteral("frame"));
}

// What a user sees of a window: its shown controls, less those laid outside the
// visible part of their form (the buttons that only send Tab).
QList<QWidget*> ShownWidgets(QWidget& window) {
  QList<QWidget*> shown;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || widget->objectName().startsWith(QLatin1String("qt_"))) {
      continue;
    }
    const QWidget* form = FormOf(*widget);
    if (form == nullptr ||
        QRect(widget->mapTo(form, QPoint(0, 0)), widget->size()).intersects(form->rect())) {
      shown << widget;
    }
  }
  return shown;
}

double Luminance(const QColor& colour) {
  const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double light = std::max(Luminance(a), Luminance(b));
  const double dark = std::min(Luminance(a), Luminance(b));
  return (light + 0.05) / (dark + 0.05);
}

// The design's own pairs that read below 4.5:1 and stay as designed: the converter's
// red and magenta results on white.
bool IsDesignedPair(const QColor& ink, const QColor& paper) {
  const QRgb pairs[][2] = {{0xFF0000, 0xFFFFFF}, {0xFF00FF, 0xFFFFFF}};
  for (const auto& pair : pairs) {
    if ((ink.rgb() & 0xFFFFFF) == pair[0] && (paper.rgb() & 0xFFFFFF) == pair[1]) {
      return true;
    }
  }
  return false;
}

struct Painted {
  QColor ink, paper;
};

// The colours a control paints its text with: a field its text on its base, a button
// its text on its face, anything else the window text on whatever fills the
// background behind it.
std::optional<Painted> PaintedColours(const QWidget& widget) {
  const QPalette::ColorGroup group = widget.isEnabled() ? QPalette::Active : QPalette::Disabled;
  const QPalette& palette = widget.palette();
  const bool field = qobject_cast<const QLineEdit*>(&widget) ||
                     qobject_cast<const QPlainTextEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget);
  if (field) {
    return Painted{palette.color(group, QPalette::Text), palette.color(group, QPalette::Base)};
  }
  if (qobject_cast<const QPushButton*>(&widget)) {
    return Painted{palette.color(group, QPalette::ButtonText), palette.color(group, QPalette::Button)};
  }
  const bool caption = qobject_cast<const QLabel*>(&widget) || qobject_cast<const QCheckBox*>(&widget) ||
                       qobject_cast<const QRadioButton*>(&widget) || qobject_cast<const QGroupBox*>(&widget);
  if (!caption) {
    return std::nullopt;
  }
  const QWidget* behind = &widget;
  while (!behind->autoFillBackground() && !behind->isWindow() &&
         qobject_cast<const QMdiSubWindow*>(behind) == nullptr) {
    behind = behind->parentWidget();
  }
  return Painted{palette.color(group, QPalette::WindowText),
                 behind->palette().color(group, QPalette::Window)};
}

QPalette DarkPalette() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
  }
  return dark;
}

QPalette LightPalette() {
  QPalette light(QColor(0xEF, 0xEF, 0xEF), QColor(0xEF, 0xEF, 0xEF));
  light.setColor(QPalette::WindowText, Qt::black);
  light.setColor(QPalette::Base, Qt::white);
  light.setColor(QPalette::Text, Qt::black);
  light.setColor(QPalette::ButtonText, Qt::black);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    light.setColor(QPalette::Disabled, role, QColor(0x76, 0x76, 0x76));
  }
  return light;
}

// The desktop's style and palette for the length of a test.
class Themed {
 public:
  explicit Themed(const QPalette& palette) : m_palette(QApplication::palette()) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette);
  }
  ~Themed() { QApplication::setPalette(m_palette); }

 private:
  QPalette m_palette;
};

struct Theme {
  const char* name;
  QPalette (*palette)();
};

void PrintTo(const Theme& theme, std::ostream* out) { *out << theme.name; }

class EveryTextReads : public ::testing::TestWithParam<std::tuple<Theme, bool>> {};

TEST_P(EveryTextReads, InTheDesignsColoursOrAgainstThePaletteItFollows) {
  const auto& [theme, configuring] = GetParam();
  Themed themed(theme.palette());
  TempDataFile data;
  auto window = OpenEveryWindow(data, configuring);
  ASSERT_NE(window, nullptr);
  int walked = 0;
  for (QWidget* widget : ShownWidgets(*window)) {
    const std::optional<Painted> painted = PaintedColours(*widget);
    if (!painted) {
      continue;
    }
    ++walked;
    const double needed = widget->isEnabled() ? 4.5 : 3.0;
    const double contrast = Contrast(painted->ink, painted->paper);
    EXPECT_TRUE(contrast >= needed || IsDesignedPair(painted->ink, painted->paper))
        << Describe(*widget).toStdString() << ": " << painted->ink.name().toStdString() << " on "
        << painted->paper.name().toStdString() << " reads " << contrast << ":1";
  }
  EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(Themes, EveryTextReads,
                         ::testing::Combine(::testing::Values(Theme{"Dark", DarkPalette},
                                                              Theme{"Light", LightPalette}),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "Configuring" : "Converting");
                         });

// The toolbar's group and category buttons show names from the data file.
bool ShowsDataText(const QWidget& widget) {
  static const QStringList kFixedToolbarButtons = {"Command13", "Command14", "Command15", "Command16",
                                                   "Command17", "Command18", "Command19", "Command23"};
  return widget.parentWidget() != nullptr && widget.parentWidget()->objectName() == "Picture1" &&
         !kFixedToolbarButtons.contains(widget.objectName());
}

QRect ButtonContents(const QAbstractButton& button, QStyle::SubElement element) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.rect = button.rect();
  return button.style()->subElementRect(element, &option, &button);
}

// Where a caption is set: what the style leaves inside a button, a check box or an
// option button, a label's contents less its margin and, when framed, the indent on
// the sides its text is aligned to. Empty for a control without a caption.
std::optional<std::pair<QString, QRect>> CaptionAndRoom(const QWidget& widget) {
  if (auto* button = qobject_cast<const QPushButton*>(&widget)) {
    return std::pair{button->text(), ButtonContents(*button, QStyle::SE_PushButtonContents)};
  }
  if (auto* box = qobject_cast<const QCheckBox*>(&widget)) {
    return std::pair{box->text(), ButtonContents(*box, QStyle::SE_CheckBoxContents)};
  }
  if (auto* option = qobject_cast<const QRadioButton*>(&widget)) {
    return std::pair{option->text(), ButtonContents(*option, QStyle::SE_RadioButtonContents)};
  }
  if (auto* label = qobject_cast<const QLabel*>(&widget)) {
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->frameWidth() > 0 && label->indent() < 0) {
      const int indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
      const Qt::Alignment align = label->alignment();
      room.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                  align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    return std::pair{label->text(), room};
  }
  return std::nullopt;
}

// Run once per font family, each time with a font configuration that offers only that
// family (FONTCONFIG_FILE), so whatever face stands in, no caption is cut.
TEST(EveryCaption, FitsItsControlInTheFontsOnOffer) {
  const QByteArray family = qgetenv("VERIMUND_TEST_FONT_FAMILY");
  TempDataFile data;
  auto window = OpenEveryWindow(data, true);
  ASSERT_NE(window, nullptr);
  if (!family.isEmpty()) {
    ASSERT_EQ(QFontInfo(window->Converter()->font()).family(), QString::fromLatin1(family));
  }
  int measured = 0;
  for (QWidget* widget : ShownWidgets(*window)) {
    const auto caption = CaptionAndRoom(*widget);
    if (!caption || caption->first.isEmpty() || ShowsDataText(*widget)) {
      continue;
    }
    ++measured;
    const auto& [text, room] = *caption;
    const QFontMetrics metrics(widget->font());
    const auto* label = qobject_cast<const QLabel*>(widget);
    const QSize needed = label != nullptr && label->wordWrap()
                             ? metrics
                                   .boundingRect(QRect(0, 0, room.width(), 10000),
                                                 Qt::TextWordWrap | Qt::TextShowMnemonic, text)
                                   .size()
                             : metrics.size(Qt::TextShowMnemonic, text);
    EXPECT_TRUE(needed.width() <= room.width() && needed.height() <= room.height())
        << Describe(*widget).toStdString() << " \"" << text.toStdString() << "\" needs " << needed.width()
        << "x" << needed.height() << " in " << room.width() << "x" << room.height() << " at "
        << widget->font().pointSizeF() << " pt";
  }
  EXPECT_GT(measured, 0);
}

}  // namespace
