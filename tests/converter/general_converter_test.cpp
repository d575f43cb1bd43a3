#include "converter/general_converter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "store/data_file.h"
#include "support/find_control.h"
#include "support/full_disk.h"
#include "support/message_catcher.h"
#include "support/temp_data_file.h"
#include "ui/control_text.h"
#include "ui/regional_settings.h"

namespace converter {
namespace {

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
constexpr int kShownRows = 8;

using testing_support::MessageCatcher;

// The converter on its own in an MDI area, as the main window shows it, on a data file
// that the test holds open.
class ConverterWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const Slot& s : kLength) {
      m_data.Write(store::UnitSlotRecord(1, s.slot), s.record);
    }
    m_data.Write(store::CategoryTitleRecord(1), store::UnitRecord{"1", "Length", "2"});
    ASSERT_TRUE(m_file.Open(m_data.Path()).ok());
    m_area.resize(700, 450);
    m_area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_area));
    m_area.activateWindow();
  }

  // Opens category `category` anew, as its button on the main window does.
  void Open(int category = 1) {
    delete m_frame;
    m_window = new GeneralConverter(m_file, category);
    m_titles = std::make_unique<QSignalSpy>(m_window, &GeneralConverter::TitleEdited);
    m_closings = std::make_unique<QSignalSpy>(m_window, &GeneralConverter::ClosedByUser);
    m_frame = ui::ShowChild(m_area, m_window, QSize(9600, 7200));
  }

  template <class Widget = QLineEdit>
  Widget* Control(const QString& name) const {
    return testing_support::Find<Widget>(*m_window, name);
  }
  QLineEdit* Box(const char* array, int row) const { return Control(ui::IndexedName(array, row)); }
  QCheckBox* Check(int row) const { return Control<QCheckBox>(ui::IndexedName("Check1", row)); }
  QPushButton* Button(const char* name) const { return Control<QPushButton>(QLatin1String(name)); }
  // Whether a control of that name is on screen; the configure-mode controls need not
  // exist before the first Configure.
  bool Shown(const char* array, int row) const {
    const auto* control = m_window->findChild<QWidget*>(ui::IndexedName(array, row));
    return control != nullptr && control->isVisible();
  }
  QComboBox* Choice() const { return Control<QComboBox>(QStringLiteral("Combo1")); }
  QPlainTextEdit* Title() const { return Control<QPlainTextEdit>(QStringLiteral("UnitTitle")); }
  // The title the window last announced, as the category's button shows it.
  QString AnnouncedTitle() const {
    return m_titles->isEmpty() ? QString() : m_titles->last().at(0).toString();
  }

  // Types into a value box as the user does: each key released converts.
  void TypeValue(int row, const QString& text) const {
    QLineEdit* box = Box("Conversn", row);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }
  QString Value(int row) const { return Box("Conversn", row)->text(); }
  static QColor TextColour(const QWidget* box) { return box->palette().color(QPalette::Text); }

  store::UnitRecord Stored(store::RecordNumber number) const {
    return m_data.Read<store::UnitRecord>(number);
  }
  std::string FileBytes() const { return m_data.Content(); }

  testing_support::TempDataFile m_data;
  store::DataFile m_file;
  QMdiArea m_area;
  QPointer<QMdiSubWindow> m_frame;
  GeneralConverter* m_window = nullptr;
  std::unique_ptr<QSignalSpy> m_titles;
  std::unique_ptr<QSignalSpy> m_closings;
};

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
  for (int r = 0; r < store::kUnitSlots; ++r) {
    SCOPED_TRACE(r);
    const bool filled = r < kShownRows;
    EXPECT_EQ(Box("UnitName", r)->text(), filled ? names[r] : "");
    EXPECT_TRUE(Box("Conversn", r)->isVisible());
    EXPECT_FALSE(Shown("UnitFactor", r));
    EXPECT_FALSE(Shown("Check1", r));
    EXPECT_EQ(Box("Conversn", r)->accessibleName(),
              filled ? QString::fromLatin1(names[r]) : QStringLiteral("Row %1: no unit").arg(r + 1));
    const QColor colour = r == 0 ? kRed : r == 6 ? kMagenta : kBlack;
    for (const char* array : {"UnitName", "Conversn"}) {
      EXPECT_EQ(TextColour(Box(array, r)), colour) << array;
    }
  }
  EXPECT_TRUE(Box("UnitName", 0)->isReadOnly());
  EXPECT_TRUE(Button("Command1")->isEnabled());
  for (const char* name : {"Command8", "Command2", "Command6", "Command5"}) {
    EXPECT_FALSE(Button(name)->isEnabled()) << name;
  }
  // The factors convert before any Configure; their boxes come with their row's colour.
  TypeValue(3, "1");  // factor 3
  EXPECT_EQ(Value(1), "33.33");
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  EXPECT_EQ(TextColour(Box("UnitFactor", 0)), kRed);
  EXPECT_EQ(TextColour(Box("UnitFactor", 6)), kMagenta);
  EXPECT_EQ(TextColour(Box("UnitFactor", 1)), kBlack);
  EXPECT_EQ(Box("UnitFactor", 3)->accessibleName(), "Factor of foot");
  EXPECT_EQ(Box("UnitFactor", 9)->accessibleName(), "Row 10: factor");
}

TEST_F(ConverterWindow, ControlsStandAtTheirDesignedPlaces) {
  Open();
  // Configure builds its controls; every control stays in its place in both modes.
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  struct Place {
    QString name;
    QRect twips;
  };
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
    EXPECT_EQ(widget->geometry(), QRect(qRound(t.x() / 15.0), qRound(t.y() / 15.0), qRound(t.width() / 15.0),
                                        qRound(t.height() / 15.0)));
  }
  EXPECT_EQ(m_window->parentWidget()->size(), QSize(655, 403));
  EXPECT_EQ(m_window->parentWidget()->pos(), QPoint(0, 0));
  EXPECT_FALSE(m_window->rect().intersects(Control<QWidget>("Command7")->geometry()));
}

TEST_F(ConverterWindow, TypingConvertsEveryOtherUnitAtEachKey) {
  Open();
  TypeValue(0, "2.5");  // choice "2"
  EXPECT_EQ(Value(1), "250.00");
  EXPECT_EQ(Value(2), "25.00");
  EXPECT_EQ(Value(0), "2.5");
  EXPECT_EQ(Box("Conversn", 0)->cursorPosition(), 3);
  TypeValue(1, "3");
  EXPECT_EQ(Value(0), "0.03");

  Choice()->setCurrentText("Default");
  EXPECT_EQ(Value(0), "0.03");  // a new choice waits for the next key
  TypeValue(3, "1");            // factor 3
  EXPECT_EQ(Value(0), "0.333333333333333");

  Choice()->lineEdit()->selectAll();
  QTest::keyClicks(Choice(), "Sci 2");  // typed, not picked: no completion to "Sci 1"
  EXPECT_EQ(Control(QStringLiteral("DecimalPoint1"))->text(), "0.00 E-00");
  TypeValue(0, "12345");
  EXPECT_EQ(Value(2), "1.23 E05");
  Choice()->setCurrentText("0");
  QTest::keyClick(Box("Conversn", 0), Qt::Key_Left);  // repeats the conversion as the box stands
  EXPECT_EQ(Value(2), "123,450");
  EXPECT_EQ(Value(1), "1,234,500");
  QTest::keyClick(Box("Conversn", 0), Qt::Key_Shift);
  EXPECT_EQ(Value(1), "1,234,500");
  TypeValue(0, "1E20");  // a result too long for its box shows from its first digit
  EXPECT_EQ(Value(1), "10,000,000,000,000,000,000,000");
  EXPECT_EQ(Box("Conversn", 1)->cursorPosition(), 0);
}

// The regional settings are read anew when a window opens and when the locale changes.
TEST_F(ConverterWindow, FollowsTheRegionalSettingsAsTheyStandAtOpeningAndAfterAChange) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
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
  EXPECT_EQ(Value(1), "2.500,00");
  QEvent change(QEvent::LocaleChange);
  QApplication::sendEvent(qApp, &change);
  TypeValue(0, "1234.5");
  EXPECT_EQ(Value(1), "123,450.00");
}

TEST_F(ConverterWindow, KeysThatGiveNoNumberChangeNothingElse) {
  Open();
  TypeValue(0, "4");
  const QString before = Value(1);
  struct Case {
    const char* what;
    int row;
    const char* typed;
    const char* stays;  // what the typed box shows afterwards
  };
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
  normal << "Combo1"
         << "Conversn_0";
  QStringList configure{"UnitTitle"};
  for (int r = 0; r < store::kUnitSlots; ++r) {
    configure << QStringLiteral("UnitName_%1").arg(r) << QStringLiteral("UnitFactor_%1").arg(r);
  }
  configure << "Combo1"
            << "UnitTitle";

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
  EXPECT_EQ(Check(6)->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(Box("UnitFactor", 5)->isVisible());
  EXPECT_FALSE(Box("Conversn", 5)->isVisible());

  QTest::mouseClick(Check(5), Qt::LeftButton);
  EXPECT_EQ(Check(5)->checkState(), Qt::Unchecked);
  // A click on a greyed box hides its unit like a click on a checked one.
  QTest::mouseClick(Check(6), Qt::LeftButton);
  EXPECT_EQ(Check(6)->checkState(), Qt::Unchecked);
  QTest::mouseClick(Check(6), Qt::LeftButton);
  EXPECT_EQ(Check(6)->checkState(), Qt::Checked);
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);

  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 5)), (store::UnitRecord{"0", "zero", "0"}));
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 6)), (store::UnitRecord{"1", "yard", "1.09"}));
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 20)), (store::UnitRecord{"0", "old", "5"}));
  EXPECT_EQ(Stored(store::UnitSlotRecord(1, 31)), (store::UnitRecord{"0", "", ""}));
  EXPECT_EQ(Stored(store::CategoryTitleRecord(1)), (store::UnitRecord{"1", "Length", "2"}));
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
  EXPECT_EQ(Box("UnitName", kShownRows + 1)->text(), QString(36, 'n'));
  EXPECT_EQ(Box("UnitName", kShownRows + 2)->text(), "");

  Open(2);  // opening again reads the file anew
  Open(1);
  EXPECT_EQ(Box("UnitName", kShownRows)->text(), "furlong");
  EXPECT_EQ(Box("UnitName", kShownRows + 1)->text(), QString(36, 'n'));
  TypeValue(0, "1");
  EXPECT_EQ(Value(kShownRows), "0.00");
}

TEST_F(ConverterWindow, SavingUnchangedRewritesTheSameRecordsWithTidyMarks) {
  Open();
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  for (const Slot& s : kLength) {
    SCOPED_TRACE(s.slot);
    store::UnitRecord expected = s.record;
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
  EXPECT_EQ(AnnouncedTitle(), "");
  QTest::mouseClick(Button("Command2"), Qt::LeftButton);
  for (int s = 0; s < store::kUnitSlots; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(Stored(store::UnitSlotRecord(1, s)), (store::UnitRecord{"0", "", ""}));
    EXPECT_EQ(Box("UnitName", s)->text(), "");
    EXPECT_EQ(Value(s), "");
  }
  EXPECT_EQ(Stored(store::CategoryTitleRecord(1)), (store::UnitRecord{"1", "", "2"}));
  EXPECT_EQ(AnnouncedTitle(), "");
}

TEST_F(ConverterWindow, ClearThenCancelBringsTheUnitsBackButNotTheTitle) {
  Open();
  const std::string before = FileBytes();
  QTest::mouseClick(Button("Command1"), Qt::LeftButton);
  QTest::keyClick(Title(), Qt::Key_End);
  QTest::keyClicks(Title(), " metric");
  EXPECT_EQ(m_titles->count(), 7);  // at every key
  EXPECT_EQ(AnnouncedTitle(), "Length metric");
  QTest::mouseClick(Button("Command6"), Qt::LeftButton);
  QTest::mouseClick(Button("Command5"), Qt::LeftButton);
  EXPECT_EQ(Box("UnitName", 3)->text(), "three");
  EXPECT_EQ(Box("UnitFactor", 3)->text(), "3");
  EXPECT_EQ(Box("UnitName", kShownRows)->text(), "");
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
    QSignalSpy closings(m_window, &GeneralConverter::ClosedByUser);
    QTest::mouseClick(Button(closer), Qt::LeftButton);
    EXPECT_EQ(closings.count(), 1);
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
    MessageCatcher catcher;
    {
      const testing_support::FullDisk full;
      QTest::mouseClick(Button("Command2"), Qt::LeftButton);
    }
    ASSERT_EQ(catcher.titled.size(), 1);
    EXPECT_TRUE(catcher.titled[0].startsWith("Verimund 98|The category could not be saved"))
        << catcher.titled[0].toStdString();
  }
  EXPECT_TRUE(Button("Command2")->isEnabled());
  EXPECT_TRUE(Box("UnitFactor", 10)->isVisible());
  EXPECT_FALSE(Box("UnitName", 10)->isReadOnly());
  EXPECT_EQ(Box("UnitName", 10)->text(), "furlong");
  EXPECT_EQ(Box("UnitName", 3)->text(), "foot");
  EXPECT_EQ(FileBytes(), before);

  MessageCatcher catcher;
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
  EXPECT_EQ(requests.count(), 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(Button("Command2")->isEnabled());
}

}  // namespace
}  // namespace converter
