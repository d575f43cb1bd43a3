// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "support/find_control.h"
#include "ui/child_form.h"
#include "ui/fit_to_text.h"
#include "ui/twips.h"

namespace {

using testing_support::Find;
using ui::Kind;

// Checks that tables of control descriptions become working widgets, with positions in twips,
// texts, colours, fonts and keyboard behaviour. This table has a row for each kind but the fitted
// label, and several tests build a window from it and look the widgets up by name. Others build a
// small form around one control to try a single rule: colours under a dark palette, captions too
// large for their place, or Enter and Tab between two boxes. Focus is only tested on a window that
// has been shown and activated.
constexpr ui::ControlSpec kControls[] = {
    {"Label1", Kind::Label, 120, 120, 1500, 300, "A label", ui::kBordered | ui::kRightAligned, 0xFFFF80,
     0x0000FF},
    {"Text1", Kind::Box, 1800, 120, 1500, 300, "typed", ui::kCentred, 0xE0E0E0, 0xFF0000},
    {"Text2", Kind::MultiLineBox, 120, 600, 1500, 600, "two\nlines"},
    {"Combo1", Kind::Combo, 1800, 600, 1500, 315, "Default"},
    {"Frame1", Kind::Frame, 120, 1320, 3000, 900, "Frame"},
    {"Option1",
     Kind::Option,
     120,
     240,
     1200,
     300,
     "Inside",
     ui::kPlain,
     ui::kSystemColour,
     ui::kSystemColour,
     {},
     "Frame1"},
    {"Check1", Kind::CheckBox, 3300, 120, 255, 255},
    {"Command1",
     Kind::Button,
     120,
     2400,
     1200,
     375,
     "&Go",
     ui::kDefault,
     ui::kSystemColour,
     ui::kSystemColour,
     {9.75, true}},
    {"Command2", Kind::TabButton, 120, 4500, 1200, 375, "next"},
};

// A window built from the table above, shown and active.
struct Built {
  ui::ChildForm form{{"Built", 4500, 4000}};

  // The controls are built before the window is shown, so the tests see them as they stand after
  // the first layout and show.
  Built() {
    ui::BuildControls(form, kControls);
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
  }
};

// A freshly built control takes focus by click only; the Tab order has to be set separately.
// Labels, frames and the button that moves the focus on take none at all.
TEST(BuildControls, EachControlStandsAtItsPlaceWithItsKindAndText) {
  Built built;
  struct Expected {
    const char* name;
    const char* className;
    QString text;
    Qt::FocusPolicy focus;
  };
  const Expected expected[] = {
      {"Label1", "QLabel", "A label", Qt::NoFocus},
      {"Text1", "QLineEdit", "typed", Qt::ClickFocus},
      {"Text2", "QPlainTextEdit", "two\nlines", Qt::ClickFocus},
      {"Combo1", "QComboBox", "Default", Qt::ClickFocus},
      {"Frame1", "QGroupBox", "Frame", Qt::NoFocus},
      {"Option1", "QRadioButton", "Inside", Qt::ClickFocus},
      {"Check1", "QCheckBox", "", Qt::ClickFocus},
      {"Command1", "QPushButton", "&Go", Qt::ClickFocus},
      {"Command2", "QPushButton", "next", Qt::NoFocus},
  };
  // The two tables are paired by index, so a row added to one needs its counterpart at the same
  // place in the other.
  ASSERT_EQ(std::size(expected), std::size(kControls));
  for (std::size_t i = 0; i < std::size(kControls); ++i) {
    const ui::ControlSpec& control = kControls[i];
    SCOPED_TRACE(control.name);
    QWidget* widget = Find<QWidget>(built.form, control.name);
    ASSERT_NE(widget, nullptr);
    // inherits() also accepts a subclass, so a control may be a specialised version of the named
    // Qt class.
    EXPECT_TRUE(widget->inherits(expected[i].className)) << widget->metaObject()->className();
    // 15 twips to the pixel, rounded to the nearest.
    EXPECT_EQ(widget->geometry(), QRect(qRound(control.left / 15.0), qRound(control.top / 15.0),
                                        qRound(control.width / 15.0), qRound(control.height / 15.0)));
    // Labels, line edits and buttons have a "text" property. The editor, the combo box and the
    // group box keep theirs under other names, so they are asked directly below.
    QString text = widget->property("text").toString();
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
      text = box->toPlainText();
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
      text = list->currentText();
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
      text = frame->title();
    }
    EXPECT_EQ(text, expected[i].text);
    EXPECT_EQ(widget->focusPolicy(), expected[i].focus);
  }
  // The option's place is measured from its frame: its left of 120 twips is 8 pixels inside
  // Frame1, not inside the window.
  EXPECT_EQ(Find<QWidget>(built.form, "Option1")->parentWidget(), Find<QWidget>(built.form, "Frame1"));
}

TEST(BuildControls, LooksColoursAndFontsFollowTheTable) {
  Built built;
  auto* label = Find<QLabel>(built.form, "Label1");
  EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignTop);
  EXPECT_EQ(label->frameStyle(), QFrame::Panel | QFrame::Sunken);
  EXPECT_TRUE(label->wordWrap());
  // Colours in the table are written red, green, blue: 0xFFFF80 is FF, FF, 80.
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
  // A label does not paint its own background by default, so the designed paper would stay unseen
  // without this.
  EXPECT_TRUE(label->autoFillBackground());

  auto* box = Find<QLineEdit>(built.form, "Text1");
  // AlignCenter is both directions at once: the text is centred across and from top to bottom.
  EXPECT_EQ(box->alignment(), Qt::AlignCenter);
  EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
  EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0xFF, 0, 0));

  auto* button = Find<QPushButton>(built.form, "Command1");
  EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 9.75);
  EXPECT_TRUE(button->font().bold());
  // Without this, Tab would type a character in the editor and the focus would be stuck there.
  EXPECT_TRUE(Find<QPlainTextEdit>(built.form, "Text2")->tabChangesFocus());
}

// Under a dark theme: a colour the design fixes comes with its partner fixed (black
// ink, white paper), a control on a fixed paper shows that paper, and what the design
// leaves to the system follows the theme whole.
TEST(BuildControls, AFixedColourGetsItsPartnerAndTheRestFollowsThePalette) {
  // The palette belongs to the whole application, so it is put back at the end; otherwise the
  // tests run after this one would see the dark colours.
  const QPalette before = QApplication::palette();
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  // Has to be in place before the forms are built in the loop, because they take the system
  // colours from it.
  QApplication::setPalette(dark);
  constexpr int kCyan = 0x80FFFF;
  // A blue ink without a paper gets white behind it on a system-coloured form, but shows the cyan
  // of a form that has its own paper. Boxes and buttons have a surface of their own, so on the
  // cyan form they still follow the dark theme: white on 0x2A2A2A and white on 0x353535.
  const struct {
    int formPaper;
    ui::ControlSpec control;
    QRgb ink, paper;  // the paper the text shows on: its own or what lies behind it
  } cases[] = {
      {ui::kSystemColour,
       {"Label1", Kind::Label, 0, 0, 1500, 300, "blue", 0, ui::kSystemColour, 0x0000FF},
       0x0000FF,
       0xFFFFFF},
      {kCyan,
       {"Label1", Kind::Label, 0, 0, 1500, 300, "blue", 0, ui::kSystemColour, 0x0000FF},
       0x0000FF,
       kCyan},
      {ui::kSystemColour,
       {"Label1", Kind::Label, 0, 0, 1500, 300, "yellow", 0, 0xFFFF80},
       0x000000,
       0xFFFF80},
      {kCyan, {"Label1", Kind::Label, 0, 0, 1500, 300, "plain"}, 0x000000, kCyan},
      {kCyan, {"Option1", Kind::Option, 0, 0, 1500, 300, "plain"}, 0x000000, kCyan},
      {ui::kSystemColour,
       {"Text1", Kind::Box, 0, 0, 1500, 300, "", 0, ui::kSystemColour, 0x000000},
       0x000000,
       0xFFFFFF},
      {ui::kSystemColour, {"Text1", Kind::Box, 0, 0, 1500, 300, "", 0, 0xE0E0E0}, 0x000000, 0xE0E0E0},
      {kCyan, {"Text1", Kind::Box, 0, 0, 1500, 300}, 0xFFFFFF, 0x2A2A2A},
      {ui::kSystemColour,
       {"Command1", Kind::Button, 0, 0, 1500, 300, "grey", 0, 0xC0C0C0},
       0x000000,
       0xC0C0C0},
      {kCyan, {"Command1", Kind::Button, 0, 0, 1500, 300, "plain"}, 0xFFFFFF, 0x353535},
  };
  for (const auto& [formPaper, control, ink, paper] : cases) {
    SCOPED_TRACE(testing::Message() << control.name << " \"" << control.text << "\" on form paper "
                                    << formPaper);
    ui::ChildForm form({.caption = "Colours", .widthTwips = 3000, .heightTwips = 600, .paper = formPaper});
    QWidget* widget = ui::BuildControl(form, control);
    const QPalette& palette = widget->palette();
    const bool field = control.kind == Kind::Box;
    const bool button = control.kind == Kind::Button;
    // Qt keeps the text colour under a different role for fields, buttons and the rest, and
    // reading the wrong one would compare a colour that is never drawn.
    const QPalette::ColorRole inkRole = field    ? QPalette::Text
                                        : button ? QPalette::ButtonText
                                                 : QPalette::WindowText;
    // A label or option that does not fill its background lets the form show through, so the
    // form's palette then holds the paper to compare.
    const QWidget& behind = widget->autoFillBackground() || field || button ? *widget : form;
    const QPalette::ColorRole paperRole = field    ? QPalette::Base
                                          : button ? QPalette::Button
                                                   : QPalette::Window;
    // rgb() carries the alpha in its top byte; the mask leaves the three colour bytes the table
    // states.
    EXPECT_EQ(palette.color(inkRole).rgb() & 0xFFFFFF, ink);
    EXPECT_EQ(behind.palette().color(paperRole).rgb() & 0xFFFFFF, paper);
    // The partner's black greys when disabled; a designed ink stays as designed.
    if (ink == 0x000000 && control.ink == ui::kSystemColour) {
      // The row's own ink must be unset here, since a black given by the design is not greyed,
      // though it looks the same while enabled.
      widget->setEnabled(false);
      EXPECT_EQ(widget->palette().color(QPalette::Disabled, inkRole), QColor(0x50, 0x50, 0x50));
    }
  }
  QApplication::setPalette(before);
}

// Setting the partial state turns on Qt's three-state cycle, in which a click would go from
// partial to checked. The expected order, unchecked, checked, unchecked, shows that a click never
// comes back to the partial state.
TEST(BuildControls, ACheckBoxIsGreyedOnlyByTheProgramAndAClickChecksOrUnchecks) {
  Built built;
  auto* check = Find<QCheckBox>(built.form, "Check1");
  check->setCheckState(Qt::PartiallyChecked);
  for (const Qt::CheckState after : {Qt::Unchecked, Qt::Checked, Qt::Unchecked}) {
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(check->checkState(), after);
  }
}

// A window of two boxes and the given button, shown and active, with the focus in the
// first box.
struct TwoBoxes {
  ui::ChildForm form{{"Boxes", 4500, 4000}};
  QLineEdit* first;
  QLineEdit* second;

  // The button is passed in because it decides what Enter does: one kind moves the focus on, a
  // default button is pressed.
  explicit TwoBoxes(const ui::ControlSpec& button) {
    const ui::ControlSpec boxes[] = {{"Text1", Kind::Box, 0, 0, 1500, 300},
                                     {"Text2", Kind::Box, 0, 300, 1500, 300}};
    ui::BuildControls(form, boxes);
    ui::BuildControl(form, button);
    first = Find<QLineEdit>(form, "Text1");
    second = Find<QLineEdit>(form, "Text2");
    // Built boxes accept focus by click only, so without this call Tab would have nowhere to go.
    ui::SetTabStops({first, second});
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    QApplication::setActiveWindow(&form);
    // Comes last, since a widget has the focus only while its window is active.
    first->setFocus();
  }
};

TEST(BuildControls, EnterPressesTheDefaultButtonAndTheTabButtonMovesOn) {
  // The button's top of 4500 twips lies below the form's height of 4000, so it is out of sight and
  // still does its work.
  TwoBoxes walking({"Command2", Kind::TabButton, 0, 4500, 1200, 375});
  QTest::keyClick(walking.first, Qt::Key_Return);
  EXPECT_TRUE(walking.second->hasFocus());
  // From the last stop Tab wraps round to the first; the button is no stop itself.
  QTest::keyClick(walking.second, Qt::Key_Tab);
  EXPECT_TRUE(walking.first->hasFocus());

  TwoBoxes pressing({"Command1", Kind::Button, 0, 900, 1200, 375, "&Go", ui::kDefault});
  // The spy records only signals sent after it is connected, so it has to exist before the key is
  // pressed.
  QSignalSpy pressed(Find<QPushButton>(pressing.form, "Command1"), &QPushButton::clicked);
  QTest::keyClick(pressing.first, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(pressed.count(), 1);
  // With a default button Enter is used up by the press: the focus does not move on as it did
  // above.
  EXPECT_TRUE(pressing.first->hasFocus());
}

// A caption is set smaller only where it does not fit at the designed size: across,
// from top to bottom, or once wrapped.
TEST(BuildControls, ACaptionThatDoesNotFitIsSetSmallerUntilItDoes) {
  // The same caption appears with different room. "Select Option" fits at 12 points in 200 pixels,
  // but in 60 pixels it has to wrap, and the lines are then too tall for 33 pixels. "Low" has
  // width to spare and shrinks because 240 twips are only 16 pixels of height.
  const struct {
    ui::ControlSpec control;
    bool shrinks;
  } cases[] = {
      {{"Command1", Kind::Button, 0, 0, 1200, 375, "Close", 0, ui::kSystemColour, ui::kSystemColour, {12}},
       false},
      {{"Command1",
        Kind::Button,
        0,
        0,
        900,
        375,
        "Temperature",
        0,
        ui::kSystemColour,
        ui::kSystemColour,
        {12}},
       true},
      {{"Command1", Kind::Button, 0, 0, 3000, 240, "Low", 0, ui::kSystemColour, ui::kSystemColour, {12}},
       true},
      {{"Label1",
        Kind::Label,
        0,
        0,
        900,
        495,
        "Select Option",
        ui::kBordered,
        ui::kSystemColour,
        ui::kSystemColour,
        {12}},
       true},
      {{"Label1",
        Kind::Label,
        0,
        0,
        3000,
        495,
        "Select Option",
        ui::kBordered,
        ui::kSystemColour,
        ui::kSystemColour,
        {12}},
       false},
      {{"Check1", Kind::CheckBox, 0, 0, 900, 300, "Show Foot", 0, ui::kSystemColour, ui::kSystemColour, {12}},
       true},
      {{"Option1", Kind::Option, 0, 0, 3000, 300, "Years", 0, ui::kSystemColour, ui::kSystemColour, {12}},
       false},
  };
  for (const auto& [control, shrinks] : cases) {
    SCOPED_TRACE(testing::Message() << control.text << " in " << control.width << " x " << control.height);
    ui::ChildForm form({"Fitting", 4000, 1000});
    QWidget* widget = ui::BuildControl(form, control);
    EXPECT_EQ(widget->font().pointSizeF() < 12, shrinks);
    // Holds for the captions that kept 12 points too, so a caption wrongly left large fails here
    // as well.
    EXPECT_TRUE(ui::CaptionFits(*widget, widget->font()));
    if (shrinks) {
      // Half a point more must not fit, which shows that the size found is the largest that does
      // and not just one small enough.
      QFont larger = widget->font();
      larger.setPointSizeF(larger.pointSizeF() + 0.5);
      EXPECT_FALSE(ui::CaptionFits(*widget, larger));
    }
  }
}

// The window shown at start measures no caption until it paints: then the captions
// that do not fit are set smaller before they are first drawn, and the others keep
// the designed size.
TEST(BuildControls, ACaptionFittedWhenPaintedIsFittedBeforeItIsFirstDrawn) {
  ui::ChildForm form({"Painted", 4000, 1000});
  QWidget* tight = ui::BuildControl(form, {"Command1",
                                           Kind::Button,
                                           0,
                                           0,
                                           900,
                                           375,
                                           "Temperature",
                                           ui::kFitWhenPainted,
                                           ui::kSystemColour,
                                           ui::kSystemColour,
                                           {12}});
  QWidget* roomy = ui::BuildControl(form, {"Command2",
                                           Kind::Button,
                                           1200,
                                           0,
                                           1200,
                                           375,
                                           "Close",
                                           ui::kFitWhenPainted,
                                           ui::kSystemColour,
                                           ui::kSystemColour,
                                           {12}});
  // Both checks are needed before painting: the size is still the designed one, and the caption
  // really does not fit at it, so the later change can only come from the paint.
  EXPECT_DOUBLE_EQ(tight->font().pointSizeF(), 12);
  EXPECT_FALSE(ui::CaptionFits(*tight, tight->font()));

  QImage drawn(tight->size(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. The same fill in both images keeps spots the button does
  // not paint from making them differ.
  drawn.fill(Qt::white);
  // Rendering into an image runs the paint code without showing the window, and with it the
  // fitting.
  tight->render(&drawn);
  EXPECT_LT(tight->font().pointSizeF(), 12);
  EXPECT_TRUE(ui::CaptionFits(*tight, tight->font()));
  // Drawn once fitted: what was painted is what the fitted font paints.
  QImage again(tight->size(), QImage::Format_ARGB32);
  again.fill(Qt::white);
  tight->render(&again);
  // Had the first paint used 12 points and shrunk the font afterwards, the first image would show
  // the larger caption and differ from the second.
  EXPECT_EQ(drawn, again);

  // Only the font matters here: the image has the narrow button's size and its content is not
  // looked at again.
  roomy->render(&drawn);
  EXPECT_DOUBLE_EQ(roomy->font().pointSizeF(), 12);
}

TEST(BuildControls, AOneLineTextIsSetSmallerUntilItFitsAndAFittedLabelTakesItsTextsSize) {
  ui::ChildForm form({"Built", 9000, 3000});
  // Has to outlive the table, which takes a pointer into this buffer and not a copy of the text.
  const QByteArray longText(60, 'W');
  const ui::ControlSpec controls[] = {
      {"Command1",
       Kind::Button,
       0,
       0,
       3000,
       495,
       longText.constData(),
       ui::kOneLine,
       ui::kSystemColour,
       ui::kSystemColour,
       {12, true}},
      {"Label1",
       Kind::FittedLabel,
       3000,
       600,
       3000,
       300,
       "Centred",
       ui::kCentred,
       ui::kSystemColour,
       ui::kSystemColour,
       {12, true}},
  };
  ui::BuildControls(form, controls);
  auto* button = Find<QPushButton>(form, "Command1");
  EXPECT_LT(button->font().pointSizeF(), 12);
  // Sixty capitals do not fit 200 pixels even at the smallest size: it stops there.
  EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 6);

  auto* label = Find<QLabel>(form, "Label1");
  // The label takes its size from a single line of text, so wrapping must be off for the size hint
  // to mean that line.
  EXPECT_FALSE(label->wordWrap());
  // The designed 200 x 20 pixels give way to the size the text needs; the top stays at 600 / 15 =
  // 40.
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_EQ(label->y(), 40);
  // The label is narrowed around the middle of its designed place. One pixel is allowed because
  // halving an odd difference in width has to round.
  EXPECT_NEAR(label->geometry().center().x(), ui::TwipsRect(3000, 600, 3000, 300).center().x(), 1);
}

}  // namespace
