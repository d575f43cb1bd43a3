// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/general_converter.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <optional>

#include "converter/unit_definitions.h"
#include "store/data_file.h"
#include "support/accessible_names.h"
#include "support/find_control.h"
#include "support/full_disk.h"
#include "support/message_catcher.h"
#include "support/temp_data_file.h"
#include "ui/control_text.h"
#include "ui/regional_settings.h"

namespace converter {
namespace {

// Pairs a record with its slot number, so that the table below can leave gaps. The record's fields
// stand in the order mark, name, factor; a slot not listed is not written by SetUp.
struct Slot {
  int slot;
  store::UnitRecord record;
};

// Category 1, "Length" with the choice "2". Slot 3 is hidden, so rows 0-2 hold
// slots 0-2 and rows 3-7 hold slots 4-8; slot 20 is hidden without a Mark.
const Slot kLength[] = {
    {0, {"1", "metre", "1"}},   {1, {"1", "centimetre", "100"}}, {2, {"1", "decimetre", "10"}},
    {3, {"0", "foot", "3.28"}}, {4, {"1", "three", "3"}},        {5, {"1", "zero", "0"}},
    {6, {"2", "yard", "1.09"}}, {7, {"1", "no factor", ""}},     {8, {"1", "odd", "abc"}},
    {20, {"", "old", "5"}},
};
// Ten entries less the two hidden ones, slots 3 and 20. The yard's mark "2" still counts as shown.
// In normal mode row 8 is therefore the first empty row, and a newly added unit with a factor
// lands there.
constexpr int kShownRows = 8;

using testing_support::MessageCatcher;

// The converter on its own in an MDI area, as the main window shows it, on a data file
// that the test holds open.
class ConverterWindow : public ::testing::Test {
 protected:
  // The records are written before m_file opens the same path, so the window finds them complete.
  // A fatal failure in here keeps the test body from running, so no test works on a file that did
  // not open.
  void SetUp() override {
    for (const Slot& s : kLength) {
      m_data.Write(store::UnitSlotRecord(1, s.slot), s.record);
    }
    // A category title uses the same record type as a unit: the second field is the title and the
    // third is the display choice that Combo1 shows on opening.
    m_data.Write(store::CategoryTitleRecord(1), store::UnitRecord{"1", "Length", "2"});
    ASSERT_TRUE(m_file.Open(m_data.Path()).ok());
    m_area.resize(700, 450);
    m_area.show();
    // Qt gives the keyboard focus only within the active window. Without waiting for exposure and
    // then activating, QApplication::focusWidget() could be null and the focus tests would have
    // nothing to look at.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_area));
    m_area.activateWindow();
  }

  // Opens category `category` anew, as its button on the main window does.
  void Open(int category = 1, const UnitDefinitions* definitions = nullptr) {
    // Deleting the frame takes the converter inside it along, so m_window and every control
    // pointer fetched earlier are invalid from here on. On the first call, or after the window
    // closed itself, m_frame is null and the delete does nothing.
    delete m_frame;
    m_window = new GeneralConverter(m_file, category, definitions);
    // The spies are attached after construction and before showing, so they miss whatever the
    // constructor emits. Each Open starts both counts at zero again.
    m_titles = std::make_unique<QSignalSpy>(m_window, &GeneralConverter::TitleEdited);
    m_closings = std::make_unique<QSignalSpy>(m_window, &GeneralConverter::ClosedByUser);
    m_frame = ui::ShowChild(m_area, m_window, QSize(9600, 7200));
  }

  // Looks the control up by object name at each call and keeps no pointer. That way controls built
  // by the first Configure are found, and a call after Open reaches the new window.
  template <class Widget = QLineEdit>
  Widget* Control(const QString& name) const {
    return testing_support::Find<Widget>(*m_window, name);
  }
  // The row is the place on screen, not the slot. The two agree in configure mode; in normal mode
  // hidden slots are skipped, so row 3 holds slot 4.
  QLineEdit* Box(const char* array, int row) const { return Control(ui::IndexedName(array, row)); }
  QCheckBox* Check(int row) const { return Control<QCheckBox>(ui::IndexedName("Check1", row)); }
  QPushButton* Button(const char* name) const { return Control<QPushButton>(QLatin1String(name)); }
  // Whether a control of that name is on screen; the configure-mode controls need not
  // exist before the first Configure.
  bool Shown(const char* array, int row) const {
    // Uses findChild directly because absence is a valid answer here: a null result counts as not
    // shown. isVisible() is also false while a parent of the control is hidden.
    const auto* control = m_window->findChild<QWidget*>(ui::IndexedName(array, row));
    return control != nullptr && control->isVisible();
  }
  QComboBox* Choice() const { return Control<QComboBox>(QStringLiteral("Combo1")); }
  QPlainTextEdit* Title() const { return Control<QPlainTextEdit>(QStringLiteral("UnitTitle")); }
  // The title the window last announced, as the category's button shows it.
  QString AnnouncedTitle() const {
    // Gives an empty string both when nothing was announced since Open and when the last
    // announcement was itself empty.
    return m_titles->isEmpty() ? QString() : m_titles->last().at(0).toString();
  }

  // Types into a value box as the user does: each key released converts.
  void TypeValue(int row, const QString& text) const {
    // Emptying the box is a key of its own, so the converter sees every stage of the typing: for
    // "4k" it sees the empty box, then "4", then "4k". Results left in the other boxes may stem
    // from an earlier stage.
    QLineEdit* box = Box("Conversn", row);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }
  QString Value(int row) const { return Box("Conversn", row)->text(); }
  // Keys as the user presses them, to whichever control has the focus.
  void Press(QKeyCombination keys) const {
    // With no focused widget the key goes to the converter window itself, so that the window's key
    // combinations can still be tried.
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : m_window, keys.key(), keys.keyboardModifiers());
  }
  // Takes the factor box of row 0 as the sign of the mode. It does not exist before the first
  // Configure and is hidden after Save or Cancel; Shown gives false for both.
  bool Configuring() const { return Shown("UnitFactor", 0); }
  // The tooltip that hovering `box` shows, empty for none.
  static QString HoverTip(QWidget* box) {
    // A tip left from an earlier hover must be gone first, or it would be taken for the answer of
    // this box. The wait ends after at most two seconds. The help event is then sent directly,
    // which avoids the usual hover delay.
    QToolTip::hideText();  // it goes after a delay
    static_cast<void>(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    const QPoint at(5, 5);
    QHelpEvent hover(QEvent::ToolTip, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  static QColor TextColour(const QWidget* box) { return box->palette().color(QPalette::Text); }

  // Reads through the test's own m_data, not through the m_file that the window uses, so a test
  // compares what has reached the file and not what the window still holds.
  store::UnitRecord Stored(store::RecordNumber number) const {
    return m_data.Read<store::UnitRecord>(number);
  }
  // The whole content, taken before and after a step to show that the step wrote nothing at all,
  // not even to a record that the test does not name.
  std::string FileBytes() const { return m_data.Content(); }

  // Members are destroyed in reverse order, so the area and the converter in it go before m_file,
  // which the converter was given at construction, and m_file goes before the temporary file under
  // it.
  testing_support::TempDataFile m_data;
  store::DataFile m_file;
  QMdiArea m_area;
  // A QPointer turns null when the frame is destroyed. Tests use that to tell whether the window
  // really went away, and Open relies on it to avoid deleting a frame twice.
  QPointer<QMdiSubWindow> m_frame;
  // A plain pointer, owned by the frame once shown. It does not turn null when the window closes,
  // so after a close it may be used again only after the next Open.
  GeneralConverter* m_window = nullptr;
  std::unique_ptr<QSignalSpy> m_titles;
  std::unique_ptr<QSignalSpy> m_closings;
};

// Black is the plain colour, red the base unit in row 0, magenta a unit whose factor is empty when
// the window opens, and blue the unit last typed into.
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kMagenta(255, 0, 255);
const QColor kBlue(0, 0, 255);

TEST_F(ConverterWindow, OpensTheCategoryCompactedAndColoured) {
  Open();
  EXPECT_EQ(Title()->toPlainText(), "Length");
  EXPECT_EQ(Choice()->currentText(), "2");
  EXPECT_EQ(Control(QStringLiteral("DecimalPoint1"))->text(), "##,##0.00");
  EXPECT_EQ(Choice()->count(), 26);

  const char* names[] = {"metre", "centimetre", "decimetre", "three", "zero", "yard", "no factor", "odd"};
  // Walks all rows, not just the filled ones: rows 8 to 31 have no unit but still show an empty
  // value box, with a spoken name that says so.
  for (int r = 0; r < store::kUnitSlots; ++r) {
    SCOPED_TRACE(r);
    const bool filled = r < kShownRows;
    EXPECT_EQ(Box("UnitName", r)->text(), filled ? names[r] : "");
    EXPECT_TRUE(Box("Conversn", r)->isVisible());
    EXPECT_FALSE(Shown("UnitFactor", r));
    EXPECT_FALSE(Shown("Check1", r));
    EXPECT_EQ(Box("Conversn", r)->accessibleName(),
              filled ? QString::fromLatin1(names[r]) : QStringLiteral("Row %1: no unit").arg(r + 1));
    // Row 6 holds slot 7, "no factor". The yard in row 5 is black although its mark is "2", and
    // "odd" in row 7 is black because its factor is wrong but not empty.
    const QColor colour = r == 0 ? kRed : r == 6 ? kMagenta : kBlack;
    for (const char* array : {"UnitName", "Conversn"}) {
      EXPECT_EQ(TextColour(Box(array, r)), colour) << array;
    }
  }
  EXPECT_TRUE(Box("UnitName", 0)->isReadOnly());
  EXPECT_TRUE(Button("Command1")->isEnabled());
  // Save, Clear, Cancel and the group names button belong to configure mode, so a window that has
  // just opened has them disabled.
  for (const char* name : {"Command8", "Command2", "Command6", "Command5"}) {
    EXPECT_FALSE(Button(name)->isEnabled()) << name;
  }
  // The factors convert before any Configure; their boxes come with their row's colour.
  TypeValue(3, "1");  // factor 3
  // One "three" is 1 / 3 metre, and 1 / 3 * 100 gives 33.333..., shown with two decimals.
  EXPECT_EQ(Value(1), "33.33");
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  EXPECT_EQ(TextColour(Box("UnitFactor", 0)), kRed);
  // Colours belong to the row and not to the unit. Row 6 now holds the yard, slot 6, but its
  // factor box takes the colour the row got on opening, when "no factor" stood there.
  EXPECT_EQ(TextColour(Box("UnitFactor", 6)), kMagenta);
  EXPECT_EQ(TextColour(Box("UnitFactor", 1)), kBlack);
  // Row 3 is the hidden foot, since configure mode shows each slot in its own row. In normal mode
  // the same row held "three".
  EXPECT_EQ(Box("UnitFactor", 3)->accessibleName(), "Factor of foot");
  EXPECT_EQ(Box("UnitFactor", 9)->accessibleName(), "Row 10: factor");
}

TEST_F(ConverterWindow, ControlsStandAtTheirDesignedPlaces) {
  Open();
  // Configure builds its controls; every control stays in its place in both modes.
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  // Places are given in twips, of which 15 make a pixel here. The 32 rows stand in two columns of
  // 16, so row 16 starts at the top again, at 360, and row 31 ends level with row 15, at 4635.
  struct Place {
    QString name;
    QRect twips;
  };
  // Conversn_15 and UnitFactor_15 have the same rectangle on purpose: value box and factor box
  // share one place, and the mode decides which is visible.
  const Place places[] = {
      {"UnitTitle", {0, 0, 7215, 360}},         {"Combo1", {8100, 30, 1050, 315}},
      {"Command4", {9180, 30, 300, 300}},       {"UnitName_0", {45, 360, 2400, 285}},
      {"Conversn_15", {2480, 4635, 2200, 285}}, {"UnitFactor_15", {2480, 4635, 2200, 285}},
      {"Check1_16", {6960, 360, 255, 255}},     {"UnitName_31", {4830, 4635, 2400, 285}},
      {"Command1", {480, 5040, 1335, 375}},     {"Command3", {7680, 5040, 1335, 375}},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name.toStdString());
    const QWidget* widget = Control<QWidget>(p.name);
    const QRect& t = p.twips;
    // Position and size are each rounded on their own, not the far edge. For Conversn_15, x is
    // 2480 / 15 = 165.3, so 165, and the width is 2200 / 15 = 146.7, so 147.
    EXPECT_EQ(widget->geometry(), QRect(qRound(t.x() / 15.0), qRound(t.y() / 15.0), qRound(t.width() / 15.0),
                                        qRound(t.height() / 15.0)));
  }
  EXPECT_EQ(m_window->parentWidget()->size(), QSize(655, 403));
  EXPECT_EQ(m_window->parentWidget()->pos(), QPoint(0, 0));
  // Command7 exists as a control but lies wholly outside the window's visible area.
  EXPECT_FALSE(m_window->rect().intersects(Control<QWidget>("Command7")->geometry()));
}

TEST_F(ConverterWindow, TypingConvertsEveryOtherUnitAtEachKey) {
  Open();
  TypeValue(0, "2.5");  // choice "2"
  // A value is divided by its own factor and multiplied by the target's: 2.5 / 1 * 100 is 250
  // centimetres. The box typed into keeps "2.5" without the two decimals, and its cursor stays
  // behind the third character, so typing can go on.
  EXPECT_EQ(Value(1), "250.00");
  EXPECT_EQ(Value(2), "25.00");
  EXPECT_EQ(Value(0), "2.5");
  EXPECT_EQ(Box("Conversn", 0)->cursorPosition(), 3);
  TypeValue(1, "3");
  EXPECT_EQ(Value(0), "0.03");

  Choice()->setCurrentText("Default");
  EXPECT_EQ(Value(0), "0.03");  // a new choice waits for the next key
  TypeValue(3, "1");            // factor 3
  // The choice "Default" sets no fixed number of decimals: 1 / 3 comes out with 15 digits.
  EXPECT_EQ(Value(0), "0.333333333333333");

  // The old choice is selected first so that the typed text replaces it. The format shown in
  // DecimalPoint1 has to follow typed text just as it follows a picked entry.
  Choice()->lineEdit()->selectAll();
  QTest::keyClicks(Choice(), "Sci 2");  // typed, not picked: no completion to "Sci 1"
  EXPECT_EQ(Control(QStringLiteral("DecimalPoint1"))->text(), "0.00 E-00");
  TypeValue(0, "12345");
  // 12345 metres are 123450 decimetres, which two decimals in scientific form make 1.23 E05.
  EXPECT_EQ(Value(2), "1.23 E05");
  Choice()->setCurrentText("0");
  // The cursor key changes no text, yet its release converts again, which brings the new choice
  // "0" into effect: 123450 decimetres are now shown whole and grouped.
  QTest::keyClick(Box("Conversn", 0), Qt::Key_Left);  // repeats the conversion as the box stands
  EXPECT_EQ(Value(2), "123,450");
  EXPECT_EQ(Value(1), "1,234,500");
  QTest::keyClick(Box("Conversn", 0), Qt::Key_Shift);
  EXPECT_EQ(Value(1), "1,234,500");
  TypeValue(0, "1E20");  // a result too long for its box shows from its first digit
  // 1E20 * 100 is 1E22, written out in full with its group separators. The cursor at position 0
  // makes the box show the leading digits and not the tail.
  EXPECT_EQ(Value(1), "10,000,000,000,000,000,000,000");
  EXPECT_EQ(Box("Conversn", 1)->cursorPosition(), 0);
}

// The regional settings are read anew when a window opens and when the locale changes.
TEST_F(ConverterWindow, FollowsTheRegionalSettingsAsTheyStandAtOpeningAndAfterAChange) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  // The default locale is shared by the whole test program, so the guard puts it back on every way
  // out of the test. The refresh is needed as well, because the settings are held apart from the
  // locale and would otherwise stay German.
  const auto restore = qScopeGuard([english] {
    QLocale::setDefault(english);
    ui::RefreshSystemRegional();
  });
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Open();
  TypeValue(0, "2,5");
  EXPECT_EQ(Value(1), "250,00");
  QLocale::setDefault(english);
  TypeValue(0, "2.5");  // the settings of the opening hold until a change is told
  // Under the German settings still held, the point separates groups, so "2.5" is read as 25, and
  // 25 * 100 is shown as 2.500,00.
  EXPECT_EQ(Value(1), "2.500,00");
  QEvent change(QEvent::LocaleChange);
  // Sending the event to the application object is what tells the program of the change. From then
  // on "1234.5" is read with a decimal point.
  QApplication::sendEvent(qApp, &change);
  TypeValue(0, "1234.5");
  EXPECT_EQ(Value(1), "123,450.00");
}

TEST_F(ConverterWindow, KeysThatGiveNoNumberChangeNothingElse) {
  Open();
  TypeValue(0, "4");
  // This is "400.00", from 4 metres. The first case passes through "4" on its way to "4k", which
  // gives the same result again, so the comparison holds for every case that follows.
  const QString before = Value(1);
  struct Case {
    const char* what;
    int row;
    const char* typed;
    const char* stays;  // what the typed box shows afterwards
  };
  // Two kinds of row are told apart. One whose factor is zero or no number takes the typed text
  // but converts nothing; one with an empty factor, or with no unit, does not take the text at
  // all. Rows are those of normal mode: 4 is "zero", 6 "no factor", 7 "odd".
  const Case cases[] = {
      {"a letter after the number", 0, "4k", "4k"}, {"a lone minus sign", 0, "-", "-"},
      {"the unit of factor zero", 4, "7", "7"},     {"a unit whose factor is no number", 7, "7", "7"},
      {"the unit without factor", 6, "7", ""},      {"a row without unit", 12, "7", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TypeValue(c.row, c.typed);
    EXPECT_EQ(Value(c.row), c.stays);
    EXPECT_EQ(Value(1), before);
  }
}

TEST_F(ConverterWindow, ConversionColoursSourceBlueAndBaseRed) {
  Open();
  TypeValue(1, "5");
  EXPECT_EQ(TextColour(Box("Conversn", 1)), kBlue);
  EXPECT_EQ(TextColour(Box("UnitName", 1)), kBlue);
  EXPECT_EQ(TextColour(Box("Conversn", 0)), kRed);
  // The unit without factor loses its magenta, but not in its factor box.
  EXPECT_EQ(TextColour(Box("UnitName", 6)), kBlack);
  TypeValue(0, "5");
  // When the base unit is itself the source, red wins over blue. The former source in row 1 goes
  // back to black.
  EXPECT_EQ(TextColour(Box("Conversn", 0)), kRed);
  EXPECT_EQ(TextColour(Box("Conversn", 1)), kBlack);
  // Configure changes no colour, in boxes built then or before.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    EXPECT_EQ(TextColour(Box("UnitFactor", 1)), kBlack);
    EXPECT_EQ(TextColour(Box("UnitFactor", 6)), kMagenta);
    EXPECT_EQ(TextColour(Box("UnitName", 1)), kBlack);
    EXPECT_EQ(TextColour(Box("UnitName", 0)), kRed);
    QTest::mouseClick(Button("Command5"), Qt::LeftButton);
    TypeValue(0, "5");
  }
}

// Tab and Enter visit the tab stops of the mode in order and come round again.
TEST_F(ConverterWindow, TabAndEnterFollowTheDesignedOrderInBothModes) {
  Open();
  QStringList normal;
  for (int r = 0; r < store::kUnitSlots; ++r) {
    normal << QStringLiteral("Conversn_%1").arg(r);
  }
  // The first stop is repeated at the end to show that the round closes. That makes 34 names for
  // 33 steps here, and 67 names for 66 steps in configure mode. Buttons and check boxes are no
  // stops.
  normal << "Combo1"
         << "Conversn_0";
  QStringList configure{"UnitTitle"};
  for (int r = 0; r < store::kUnitSlots; ++r) {
    configure << QStringLiteral("UnitName_%1").arg(r) << QStringLiteral("UnitFactor_%1").arg(r);
  }
  configure << "Combo1"
            << "UnitTitle";

  // Sends each key to whichever control has the focus at that moment, so the walk follows the real
  // focus. The starting control is recorded too, so the list is one longer than the number of
  // steps.
  const auto walk = [](QWidget* start, Qt::Key key, int steps) {
    start->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < steps; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      visited << QApplication::focusWidget()->objectName();
    }
    return visited;
  };
  EXPECT_EQ(walk(Box("Conversn", 0), Qt::Key_Tab, 33), normal);
  EXPECT_EQ(walk(Box("Conversn", 0), Qt::Key_Return, 33), normal);

  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  EXPECT_EQ(walk(Title(), Qt::Key_Tab, 66), configure);
  EXPECT_EQ(walk(Title(), Qt::Key_Enter, 66), configure);
  Title()->setFocus();
  // Plain Enter moves on to the next stop, even from the title, so Ctrl+Enter is the way to put a
  // line break into it.
  QTest::keyClick(Title(), Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(Title()->hasFocus());
  EXPECT_TRUE(Title()->toPlainText().contains('\n'));
}

TEST_F(ConverterWindow, HidingASlotKeepsItsRecordAndMovesLaterUnitsUp) {
  Open();
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  // Configure shows every slot in its own row, the hidden ones unchecked.
  EXPECT_EQ(Box("UnitName", 3)->text(), "foot");
  EXPECT_EQ(Check(3)->checkState(), Qt::Unchecked);
  EXPECT_EQ(Box("UnitName", 20)->text(), "old");
  EXPECT_EQ(Check(20)->checkState(), Qt::Unchecked);
  // Mark "2" appears as a greyed check box, "1" as checked, "0" and an empty mark as unchecked.
  EXPECT_EQ(Check(6)->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(Box("UnitFactor", 5)->isVisible());
  EXPECT_FALSE(Box("Conversn", 5)->isVisible());

  QTest::mouseClick(Check(5), Qt::LeftButton);
  EXPECT_EQ(Check(5)->checkState(), Qt::Unchecked);
  // A click on a greyed box hides its unit like a click on a checked one.
  QTest::mouseClick(Check(6), Qt::LeftButton);
  EXPECT_EQ(Check(6)->checkState(), Qt::Unchecked);
  // A second click leads to fully checked and not back to grey, so after the save below the yard's
  // mark is "1" where it was "2".
  QTest::mouseClick(Check(6), Qt::LeftButton);
  EXPECT_EQ(Check(6)->checkState(), Qt::Checked);
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);

  // Hiding alters only the mark; name and factor stay in the record, so the unit can be shown
  // again later. The save covers all 32 slots: slot 20's empty mark becomes "0", and slot 31,
  // which was never written, gets an empty record with mark "0".
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 5)), (store::UnitRecord{"0", "zero", "0"}));
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 6)), (store::UnitRecord{"1", "yard", "1.09"}));
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 20)), (store::UnitRecord{"0", "old", "5"}));
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 31)), (store::UnitRecord{"0", "", ""}));
  EXPECT_EQ(Stored(store::CategoryTitleRecord(1)), (store::UnitRecord{"1", "Length", "2"}));
  // With slots 3, 5 and 20 hidden, rows 0 to 6 hold slots 0, 1, 2, 4, 6, 7 and 8. The yard has
  // moved up from row 5 to row 4, and row 7 is now empty.
  EXPECT_EQ(Box("UnitName", 4)->text(), "yard");
  EXPECT_EQ(Box("UnitFactor", 4)->text(), "1.09");
  EXPECT_EQ(Box("UnitName", 7)->text(), "");
  EXPECT_TRUE(Box("Conversn", 4)->isVisible());
  EXPECT_TRUE(Box("UnitName", 4)->isReadOnly());
  EXPECT_TRUE(Button("Command1")->isEnabled());
  EXPECT_FALSE(Button("Command2")->isEnabled());

  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  EXPECT_EQ(Box("UnitName", 5)->text(), "zero");
  EXPECT_EQ(Check(5)->checkState(), Qt::Unchecked);
}

TEST_F(ConverterWindow, AUnitTypedIntoAnEmptyRowIsShownWhenItHasAFactor) {
  Open();
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QTest::keyClicks(Box("UnitName", 10), "furlong");
  // The check box follows the factor: a name alone leaves it unchecked, and typing a factor checks
  // it without a click.
  EXPECT_EQ(Check(10)->checkState(), Qt::Unchecked);
  QTest::keyClicks(Box("UnitFactor", 10), "0.00497");
  EXPECT_EQ(Check(10)->checkState(), Qt::Checked);
  QTest::keyClicks(Box("UnitName", 11), "nameless");  // a name alone stays hidden
  const QString longName = QString(40, 'n');
  QTest::keyClicks(Box("UnitName", 12), longName);
  QTest::keyClicks(Box("UnitFactor", 12), "2");
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);

  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 10)), (store::UnitRecord{"1", "furlong", "0.00497"}));
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 11)), (store::UnitRecord{"0", "nameless", ""}));
  EXPECT_EQ(Box("UnitName", kShownRows)->text(), "furlong");
  EXPECT_EQ(Box("Conversn", kShownRows)->accessibleName(), "furlong");
  // Slot 12 follows slot 10 directly because the nameless slot 11 is hidden. Of the 40 letters
  // typed, 36 remain, both here and after the file is read again.
  EXPECT_EQ(Box("UnitName", kShownRows + 1)->text(), QString(36, 'n'));
  EXPECT_EQ(Box("UnitName", kShownRows + 2)->text(), "");

  Open(2);  // opening again reads the file anew
  Open(1);
  EXPECT_EQ(Box("UnitName", kShownRows)->text(), "furlong");
  EXPECT_EQ(Box("UnitName", kShownRows + 1)->text(), QString(36, 'n'));
  TypeValue(0, "1");
  // The new unit does take part in converting: 1 * 0.00497 is rounded to two decimals, which gives
  // 0.00 and not an empty box.
  EXPECT_EQ(Value(kShownRows), "0.00");
}

TEST_F(ConverterWindow, SavingUnchangedRewritesTheSameRecordsWithTidyMarks) {
  Open();
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  for (const Slot& s : kLength) {
    SCOPED_TRACE(s.slot);
    store::UnitRecord expected = s.record;
    // An empty mark is the one thing an unchanged save alters. The yard's "2" must come back as
    // "2", as must factors such as "abc" that are no number.
    if (expected.Mark.empty()) {
      expected.Mark = "0";
    }
    EXPECT_EQ(Stored(store::UnitSlotRecord(1, s.slot)), expected);
  }
  EXPECT_EQ(Stored(store::CategoryTitleRecord(1)), (store::UnitRecord{"1", "Length", "2"}));
}

TEST_F(ConverterWindow, ClearThenSaveEmptiesTheCategory) {
  Open();
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QTest::mouseClick(Button("Command6"), Qt::LeftButton);
  // Clear empties the title on screen and announces that at once, before anything is saved.
  EXPECT_EQ(AnnouncedTitle(), "");
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  for (int s = 0; s < store::kUnitSlots; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(Stored(store::UnitSlotRecord(1, s)), (store::UnitRecord{"0", "", ""}));
    EXPECT_EQ(Box("UnitName", s)->text(), "");
    EXPECT_EQ(Value(s), "");
  }
  // Only the title text goes; the record keeps its mark and the display choice "2".
  EXPECT_EQ(Stored(store::CategoryTitleRecord(1)), (store::UnitRecord{"1", "", "2"}));
  EXPECT_EQ(AnnouncedTitle(), "");
}

TEST_F(ConverterWindow, ClearThenCancelBringsTheUnitsBackButNotTheTitle) {
  Open();
  const std::string before = FileBytes();
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QTest::keyClick(Title(), Qt::Key_End);
  QTest::keyClicks(Title(), " metric");
  // The seven keys are the space and the six letters of " metric". The End key changes no text and
  // so announces nothing.
  EXPECT_EQ(m_titles->count(), 7);  // at every key
  EXPECT_EQ(AnnouncedTitle(), "Length metric");
  QTest::mouseClick(Button("Command6"), Qt::LeftButton);
  QTest::mouseClick(Button("Command5"), Qt::LeftButton);
  EXPECT_EQ(Box("UnitName", 3)->text(), "three");
  EXPECT_EQ(Box("UnitFactor", 3)->text(), "3");
  EXPECT_EQ(Box("UnitName", kShownRows)->text(), "");
  // Cancel lays the units out as in normal mode, so row 5 is the yard again with its greyed mark.
  // The check box is hidden by now but still exists, and still follows its row.
  EXPECT_EQ(Check(5)->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(Box("Conversn", 3)->isVisible());
  EXPECT_TRUE(Title()->isReadOnly());
  EXPECT_EQ(Title()->toPlainText(), "");
  EXPECT_EQ(AnnouncedTitle(), "");
  EXPECT_EQ(FileBytes(), before);
  EXPECT_TRUE(Box("Conversn", 0)->hasFocus());  // the Tab after Cancel, from the display choice
}

TEST_F(ConverterWindow, CloseDropsEditsAndSaysItWasClosed) {
  for (const char* closer : {"Command3", "Command4"}) {
    SCOPED_TRACE(closer);
    Open();
    const std::string before = FileBytes();
    QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    QTest::keyClicks(Box("UnitName", 0), "x");
    // Opened anew in each pass, since the window of the pass before is gone. The spy is attached
    // just before the closing click, so that click alone is counted.
    QSignalSpy closings(m_window, &GeneralConverter::ClosedByUser);
    QTest::mouseClick(Button(closer), Qt::LeftButton);
    EXPECT_EQ(closings.count(), 1);
    // The window is removed by deferred deletion, which waits for the event loop. Nothing runs the
    // loop at this point, so the pending deletions are carried out by hand before the frame is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_frame.isNull());
    EXPECT_TRUE(m_area.subWindowList().isEmpty());
    EXPECT_EQ(FileBytes(), before);
  }
}

// On a full disk the save fails whole: the message says why and every edit stays.
TEST_F(ConverterWindow, AFailedSaveSaysSoAndKeepsTheEdits) {
  Open();
  const std::string before = FileBytes();
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QTest::keyClicks(Box("UnitName", 10), "furlong");
  QTest::keyClicks(Box("UnitFactor", 10), "0.00497");
  {
    // The catcher must be in place before the click that causes the message. It outlives the full
    // disk, whose effect ends with the inner block, so the checks below run with the disk usable
    // again.
    MessageCatcher catcher;
    {
      const testing_support::FullDisk full;
      QTest::mouseClick(Button("Command2"), Qt::LeftButton);
    }
    ASSERT_EQ(catcher.titled.size(), 1);
    EXPECT_TRUE(catcher.titled[0].startsWith("Verimund 98|The category could not be saved"))
        << catcher.titled[0].toStdString();
  }
  // Save still enabled, the factor boxes visible and foot in row 3 all show that the window stayed
  // in configure mode and did not close up the rows. The unchanged bytes show that no part of the
  // category was written.
  EXPECT_TRUE(Button("Command2")->isEnabled());
  EXPECT_TRUE(Box("UnitFactor", 10)->isVisible());
  EXPECT_FALSE(Box("UnitName", 10)->isReadOnly());
  EXPECT_EQ(Box("UnitName", 10)->text(), "furlong");
  EXPECT_EQ(Box("UnitName", 3)->text(), "foot");
  EXPECT_EQ(FileBytes(), before);

  MessageCatcher catcher;
  // The same edits are saved a second time without retyping. This works only because the failed
  // attempt left them in the boxes.
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  EXPECT_TRUE(catcher.titled.isEmpty());
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 10)), (store::UnitRecord{"1", "furlong", "0.00497"}));
  EXPECT_FALSE(Button("Command2")->isEnabled());
}

TEST_F(ConverterWindow, ButtonAsksForTheGroupNamesAndStaysInConfigureMode) {
  Open();
  QSignalSpy requests(m_window, &GeneralConverter::GroupNamesRequested);
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QTest::mouseClick(Button("Command8"), Qt::LeftButton);
  // The window only emits the request and opens no dialog of its own; answering it is left to
  // whoever is connected. Save still being enabled shows that the mode has not changed.
  EXPECT_EQ(requests.count(), 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Button("Command2")->isEnabled());
}

// What a screen reader hears for every control that takes the focus, in both modes
// and after a rename; never a value or a design name.
TEST_F(ConverterWindow, ScreenReadersHearWhatEachControlIsFor) {
  Open();
  const QString units[kShownRows] = {"metre", "centimetre", "decimetre", "three",
                                     "zero",  "yard",       "no factor", "odd"};
  // Builds the full list of expected names for one mode. Factor and check boxes are listed for
  // configure mode only, since they are not built before the first Configure.
  const auto expected = [&units](bool configuring) {
    QMap<QString, QString> names{
        {"UnitTitle", "Category title"}, {"Combo1", "Display format"},
        {"Command1", "Configure"},       {"Command2", "Save"},
        {"Command3", "Close"},           {"Command4", "X"},
        {"Command5", "Cancel"},          {"Command6", "Clear"},
        {"Command8", "Button"},
    };
    for (int r = 0; r < store::kUnitSlots; ++r) {
      // Configure shows every slot in its own row, the hidden foot in row 3.
      const QString unit = configuring ? (r < 9     ? QStringList{"metre", "centimetre", "decimetre", "foot",
                                                              "three", "zero", "yard", "no factor", "odd"}[r]
                                          : r == 20 ? "old"
                                                    : "")
                                       : (r < kShownRows ? units[r] : "");
      // A name box is announced by its row number and not by its content, so this entry is the
      // same in both modes and needs no change after a rename.
      names.insert(ui::IndexedName("UnitName", r), QStringLiteral("Name of unit %1").arg(r + 1));
      if (configuring) {
        names.insert(ui::IndexedName("UnitFactor", r),
                     unit.isEmpty() ? QStringLiteral("Row %1: factor").arg(r + 1) : "Factor of " + unit);
        names.insert(ui::IndexedName("Check1", r),
                     unit.isEmpty() ? QStringLiteral("Show row %1").arg(r + 1) : "Show " + unit);
      }
      // Hidden in configure mode, the value boxes keep their names in step.
      names.insert(ui::IndexedName("Conversn", r),
                   unit.isEmpty() ? QStringLiteral("Row %1: no unit").arg(r + 1) : unit);
    }
    return names;
  };
  {
    SCOPED_TRACE("normal mode");
    testing_support::ExpectAccessibleNames(*m_window, expected(false));
  }
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QMap<QString, QString> configure = expected(true);
  {
    SCOPED_TRACE("configure mode");
    testing_support::ExpectAccessibleNames(*m_window, configure);
  }
  Box("UnitName", 3)->setFocus();
  QTest::keyClick(Box("UnitName", 3), Qt::Key_End);
  QTest::keyClicks(Box("UnitName", 3), "wear");
  QTest::keyClicks(Box("UnitName", 10), "furlong");
  // Renaming a unit changes the names of its value, factor and check boxes at every key, with no
  // save needed. A name typed into an empty row replaces the "Row 11" wording in the same way.
  configure["Conversn_3"] = "footwear";
  configure["Conversn_10"] = "furlong";
  configure["UnitFactor_3"] = "Factor of footwear";
  configure["Check1_3"] = "Show footwear";
  configure["UnitFactor_10"] = "Factor of furlong";
  configure["Check1_10"] = "Show furlong";
  {
    SCOPED_TRACE("renamed");
    testing_support::ExpectAccessibleNames(*m_window, configure);
  }
}

// Where the focus goes after each step, whether a key or a click took it.
TEST_F(ConverterWindow, EachStepLeavesTheFocusWhereTheNextKeyBelongs) {
  Open();
  EXPECT_EQ(QApplication::focusWidget(), Box("Conversn", 0));
  QTest::keyClicks(QApplication::focusWidget(), "5");
  EXPECT_EQ(Value(1), "500.00");

  Press(Qt::CTRL | Qt::Key_E);
  EXPECT_EQ(QApplication::focusWidget(), Title());
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(QApplication::focusWidget(), Box("Conversn", 0));

  // Clicked, the buttons take the focus themselves first.
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), Title());
  QTest::mouseClick(Button("Command5"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), Box("Conversn", 0));
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), Box("Conversn", 0));

  // Cancel by its key from a name box, and from the display choice.
  for (QWidget* from : {static_cast<QWidget*>(Box("UnitName", 4)), static_cast<QWidget*>(Choice())}) {
    Press(Qt::CTRL | Qt::Key_E);
    from->setFocus();
    Press(Qt::CTRL | Qt::Key_R);
    EXPECT_FALSE(Configuring());
    EXPECT_EQ(QApplication::focusWidget(), Box("Conversn", 0));
    // Cancelling while the focus is in the display choice must not alter the choice either by the
    // key itself.
    EXPECT_EQ(Choice()->currentText(), "2");
  }

  // Enter presses a focused button; Esc loses no edit.
  Button("Command1")->setFocus();
  QTest::keyClick(Button("Command1"), Qt::Key_Return);
  EXPECT_TRUE(Configuring());
  Box("UnitName", 0)->setFocus();
  QTest::keyClick(Box("UnitName", 0), Qt::Key_End);
  QTest::keyClicks(Box("UnitName", 0), "x");
  Press(Qt::Key_Escape);
  // Had Esc closed the window, the frame would be deleted only now. Carrying out pending deletions
  // first makes the check on m_frame mean something.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(m_frame.isNull());
  EXPECT_TRUE(m_window->isVisible());
  EXPECT_EQ(Box("UnitName", 0)->text(), "metrex");

  m_window->FocusValueBox(2);
  // FocusValueBox is ignored while configuring, as the value boxes are hidden then; the focus
  // stays in the name box edited last. After Cancel the same call takes effect.
  EXPECT_EQ(QApplication::focusWidget(), Box("UnitName", 0));  // none while configuring
  EXPECT_TRUE(m_window->IsConfiguring());
  Press(Qt::CTRL | Qt::Key_R);
  m_window->FocusValueBox(2);
  EXPECT_EQ(QApplication::focusWidget(), Box("Conversn", 2));
  EXPECT_FALSE(m_window->IsConfiguring());
}

// Each button's key presses it only while the button is enabled, and its tooltip says so.
TEST_F(ConverterWindow, ButtonKeysActOnlyWhileTheirButtonIsEnabled) {
  Open();
  struct Keyed {
    const char* button;
    const char* caption;  // as designed, with no mnemonic
    const char* keys;
  };
  const Keyed keyed[] = {
      {"Command1", "Configure", "Ctrl+E"}, {"Command2", "Save", "Ctrl+S"},  {"Command6", "Clear", "Ctrl+L"},
      {"Command5", "Cancel", "Ctrl+R"},    {"Command3", "Close", "Ctrl+W"}, {"Command8", "Button", "Ctrl+G"},
  };
  for (const Keyed& k : keyed) {
    SCOPED_TRACE(k.button);
    EXPECT_EQ(Button(k.button)->text(), k.caption);
    EXPECT_TRUE(Button(k.button)->toolTip().contains(QLatin1String(k.keys)))
        << Button(k.button)->toolTip().toStdString();
  }
  const std::string before = FileBytes();
  QSignalSpy requests(m_window, &GeneralConverter::GroupNamesRequested);
  // In normal mode only Configure and Close are enabled.
  for (const QKeyCombination keys :
       {Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_L, Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_G}) {
    // Each of these keys belongs to a button that is disabled now. Mode, names and request count
    // together show that none of the four did anything.
    Press(keys);
  }
  EXPECT_FALSE(Configuring());
  EXPECT_EQ(Box("UnitName", 0)->text(), "metre");
  EXPECT_EQ(requests.count(), 0);

  Press(Qt::CTRL | Qt::Key_E);
  ASSERT_TRUE(Configuring());
  QTest::keyClick(Box("UnitName", 0), Qt::Key_End);
  QTest::keyClicks(Box("UnitName", 0), "s");
  // Configure is disabled while configuring. If its key worked here, the names would be loaded
  // again and the added "s" lost.
  Press(Qt::CTRL | Qt::Key_E);  // no reload over the edit
  EXPECT_EQ(Box("UnitName", 0)->text(), "metres");
  Press(Qt::CTRL | Qt::Key_G);
  EXPECT_EQ(requests.count(), 1);
  Press(Qt::CTRL | Qt::Key_L);
  EXPECT_EQ(Box("UnitName", 0)->text(), "");
  Press(Qt::CTRL | Qt::Key_R);
  EXPECT_FALSE(Configuring());
  EXPECT_EQ(Box("UnitName", 0)->text(), "metre");
  // Configure, edit, clear and cancel together leave the file untouched; only the save further
  // down writes.
  EXPECT_EQ(FileBytes(), before);

  Press(Qt::CTRL | Qt::Key_E);
  QTest::keyClick(Box("UnitName", 0), Qt::Key_End);
  QTest::keyClicks(Box("UnitName", 0), "s");
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_FALSE(Configuring());
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 0)), (store::UnitRecord{"1", "metres", "1"}));
  Press(Qt::CTRL | Qt::Key_W);
  EXPECT_EQ(m_closings->count(), 1);
}

TEST_F(ConverterWindow, CtrlSpaceInARowsNameOrFactorBoxTogglesItsCheckBox) {
  Open();
  Press(Qt::CTRL | Qt::Key_Space);  // normal mode: no check boxes yet, nothing happens
  Press(Qt::CTRL | Qt::Key_E);
  struct Case {
    const char* box;
    int row;
    Qt::CheckState after;
  };
  // The cases build on each other: the second undoes the first in the same row, so centimetre is
  // still shown after the save. In configure mode rows equal slots, so row 6 is the yard and row 3
  // the foot.
  const Case cases[] = {
      {"UnitName", 1, Qt::Unchecked},
      {"UnitFactor", 1, Qt::Checked},    // back on
      {"UnitFactor", 6, Qt::Unchecked},  // greyed hides, as a click
      {"UnitName", 3, Qt::Checked},      // the hidden foot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.box << " " << c.row);
    QLineEdit* box = Box(c.box, c.row);
    box->setFocus();
    const QString text = box->text();
    Press(Qt::CTRL | Qt::Key_Space);
    EXPECT_EQ(Check(c.row)->checkState(), c.after);
    // The unchanged text shows that the key press put no space into the box, and the focus check
    // below that typing can go on in the same place.
    EXPECT_EQ(box->text(), text);
    EXPECT_TRUE(box->hasFocus());
  }
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 3)).Mark, "1");
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 6)).Mark, "0");
  EXPECT_EQ(Box("UnitName", 1)->text(), "centimetre");
  // Slots 0 to 3 are all shown now, so foot stands in row 3 in normal mode too, where "three" was
  // before.
  EXPECT_EQ(Box("UnitName", 3)->text(), "foot");
}

// The key and the value boxes' menu copy the rows as shown, in normal mode only.
TEST_F(ConverterWindow, CopyCategoryPutsTheShownRowsOnTheClipboard) {
  Open();
  TypeValue(0, "2");
  // A known text is put on the clipboard before each attempt, so that content left over from an
  // earlier copy cannot pass for a new one.
  QGuiApplication::clipboard()->setText("before");
  Press(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
  // The title comes first, then one line per shown unit with a tab between name and value. Values
  // are copied as displayed: the source as typed, "2", the results with two decimals. Units
  // without a result keep their line with nothing after the tab.
  const QString expected = QStringLiteral(
      "Length\n"
      "metre\t2\ncentimetre\t200.00\ndecimetre\t20.00\nthree\t6.00\nzero\t0.00\nyard\t2.18\nno "
      "factor\t\nodd\t\n");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected.toStdString());

  QGuiApplication::clipboard()->setText("before");
  QLineEdit* box = Box("Conversn", 3);
  QContextMenuEvent menuAsked(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &menuAsked);
  // The menu has to be open without blocking, since sendEvent has returned by now. It is reached
  // as the active popup and the entry by its caption.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* copy = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text() == "Copy Category") {
      copy = action;
    }
  }
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(menu->actions().first()->isSeparator());  // the box's own entries stay
  copy->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), expected.toStdString());

  QGuiApplication::clipboard()->setText("before");
  Press(Qt::CTRL | Qt::Key_E);
  Press(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
  // In configure mode the key copies nothing, so the text set just before is still there.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

// A result too wide for its box shows whole on hovering; a unit shows its definition
// while its name and factor are those it was shipped with, under any regional form.
TEST_F(ConverterWindow, TooltipsShowAWholeResultAndAShippedUnitsDefinition) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const auto restore = qScopeGuard([english] {
    QLocale::setDefault(english);
    ui::RefreshSystemRegional();
  });
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // Each line holds category, slot, name, factor and the text to show, separated by tabs. The last
  // line matches the unit "three" except for its category, so the empty tip in row 3 below shows
  // that the category counts.
  const UnitDefinitions definitions(
      "1\t0\tmetre\t1\tmetre: the base unit\n"
      "1\t3\tfoot\t3.28\tfoot: 0.3048 metre exactly\n"
      "1\t6\tyard\t1.09\tyard: 0.9144 metre exactly\n"
      "2\t4\tthree\t3\tanother category's unit\n");
  Open(1, &definitions);
  TypeValue(0, "1E20");
  // The tip repeats the box's full text, 1E22 written out, and appears only because that is too
  // wide for the box. The short source value has none.
  EXPECT_EQ(HoverTip(Box("Conversn", 1)), Value(1));
  EXPECT_EQ(HoverTip(Box("Conversn", 0)), "");

  // Reads the tooltip property of the name boxes directly, with no hovering. Rows are used as they
  // stand in the current mode, so the same unit may need a different row after a change of mode.
  const auto tips = [this](std::initializer_list<int> rows) {
    QStringList shown;
    for (const int r : rows) {
      shown << Box("UnitName", r)->toolTip();
    }
    return shown;
  };
  // Rows 0-5 hold slots 0, 1, 2, 4, 5, 6 in normal mode, slots 0-5 in configure mode.
  EXPECT_EQ(tips({0, 1, 3, 5}), (QStringList{"metre: the base unit", "", "", "yard: 0.9144 metre exactly"}));
  EXPECT_EQ(HoverTip(Box("UnitName", 5)), "yard: 0.9144 metre exactly");
  Press(Qt::CTRL | Qt::Key_E);
  EXPECT_EQ(tips({0, 3, 6}), (QStringList{"metre: the base unit", "foot: 0.3048 metre exactly",
                                          "yard: 0.9144 metre exactly"}));
  QTest::keyClick(Box("UnitName", 0), Qt::Key_End);
  QTest::keyClicks(Box("UnitName", 0), "s");
  QTest::keyClick(Box("UnitFactor", 3), Qt::Key_End);
  QTest::keyClicks(Box("UnitFactor", 3), "1");
  // One changed character is enough: "metres" no longer has the shipped name, and the foot's
  // factor no longer the shipped value, so neither definition applies. Cancel restores the units,
  // and with them the tips.
  EXPECT_EQ(tips({0, 3}), (QStringList{"", ""}));
  EXPECT_EQ(HoverTip(Box("UnitName", 0)), "");
  Press(Qt::CTRL | Qt::Key_R);
  EXPECT_EQ(tips({0, 1, 3, 5}), (QStringList{"metre: the base unit", "", "", "yard: 0.9144 metre exactly"}));
  // A save that hides a unit moves the later ones up, each with its own definition.
  Press(Qt::CTRL | Qt::Key_E);
  Box("UnitName", 1)->setFocus();
  Press(Qt::CTRL | Qt::Key_Space);
  Press(Qt::CTRL | Qt::Key_S);
  // With centimetre hidden, the yard moves from row 5 to row 4 and takes its definition along. Row
  // 5 now holds "no factor", which has none, so no old tip may remain there.
  EXPECT_EQ(tips({0, 1, 4, 5}), (QStringList{"metre: the base unit", "", "yard: 0.9144 metre exactly", ""}));
}

}  // namespace
}  // namespace converter
