// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "app/toolbar_captions.h"
#include "app/window_position.h"
#include "converter/find_unit.h"
#include "converter/general_converter.h"
#include "converter/unit_definitions.h"
#include "store/data_file.h"
#include "store/records.h"
#include "ui/child_form.h"

class QPushButton;

namespace app {

// The program's frame: the toolbar of groups, tools and categories on top, and the
// child windows in the area below it. It opens every window, hands it what it reads,
// and answers what the window announces.
class MDIForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Opens the data file at the path and tests its signature. On failure shows
  // "The Data File Is Missing!!!", closes, deletes only an empty file, returns nullptr.
  // On success restores the stored position, fills the captions and shows the window.
  static std::unique_ptr<MDIForm1> Start(const QString& dataFilePath);
  ~MDIForm1() override;

  store::DataFile& DataFile();
  int CurrentGroup() const;     // 1-8
  int CurrentCategory() const;  // 1-96
  void ReloadMDIForm1();
  void SelectGroup(int group);      // 1-8
  void OpenCategory(int position);  // 1-12
  void EnableAllGroupButtons();
  void EnableAllCategoryButtons();
  void OpenWebPage();
  void ReadmeFile();
  QPushButton* GroupButton(int group);        // 1-8 (Command26, 27, 28, 29, 32, 30, 31, 20)
  QPushButton* CategoryButton(int position);  // 1-12 (Command1..Command12)
  void ShowGroupNamesDialog();                // CustomToolBar: at most one, non-modal
  // Ctrl+F anywhere in the window: the one "Find Unit" window, in front, ready to type.
  void ShowFindUnit();

  // Each tool window exists at most once: brings the open one of this type to the
  // front, or creates it with `create` and shows it with ui::ShowChild.
  template <class Form>
  Form* ShowTool(const std::function<Form*()>& create);

  QMdiArea* MdiArea() const { return m_mdiArea; }
  // The open converter window, if any.
  ui::ChildForm* Converter() const { return m_converter; }
  // Restores a minimised window and puts it in front of the others.
  void BringToFront();

 signals:
  // The closing steps have run: the position is saved and the data file closed.
  void Closed();

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  MDIForm1();

  static constexpr QSize kMainTwips{kMainWidthTwips, kMainHeightTwips};

  void BuildToolbar();
  // Ctrl+Tab, Ctrl+F6 and Ctrl+Shift+Tab go from child window to child window; F6
  // between the toolbar and the active child window.
  void AddWindowKeys();
  void SwitchFocusArea();
  void RestorePosition();
  void ApplySizeRule();
  void SavePosition();
  void DiscardConverter();
  void SetCategoryCaptions(int group);
  // The group names and group 1's titles from a block holding records 1 to 601.
  void ReloadCaptions(const store::RecordBlock& block);
  void ShowCategoryCaptions(const CategoryTitles& titles);
  // The category's button follows the converter's title while the category's group
  // is the current one.
  void ShowCategoryTitle(int category, const QString& title);
  // Opens the found unit's category as its button would, with the focus in the unit's
  // value box; while the converter holds unsaved edits it opens nothing.
  void OpenFoundUnit(const converter::FoundUnit& unit);

  // One per tool button.
  void ShowTemperature();
  void ShowPercentage();
  void ShowSolution();
  void ShowLoan();
  void ShowConstants();
  void StartCalculator();
  void ShowClock();
  void ShowAbout();

  store::DataFile m_dataFile;
  store::WindowRecord m_windowRecord;
  QMdiArea* m_mdiArea = nullptr;
  std::array<QPushButton*, store::kGroupCount> m_groupButtons{};
  std::array<QPushButton*, store::kCategoriesPerGroup> m_categoryButtons{};
  QPointer<converter::GeneralConverter> m_converter;
  QPointer<converter::FindUnit> m_findUnit;
  // Read when the first category opens, so start-up does not wait for it.
  std::optional<converter::UnitDefinitions> m_definitions;
  int m_currentGroup = 1;
  int m_currentCategory = 1;
  bool m_closed = false;
};

template <class Form>
Form* MDIForm1::ShowTool(const std::function<Form*()>& create) {
  for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
    // dynamic_cast: a form class without its own Q_OBJECT must not match its base.
    auto* open = dynamic_cast<Form*>(window->widget());
    if (open != nullptr && !window->isHidden()) {
      if (window->isMinimized()) {
        window->showNormal();
      }
      window->raise();
      m_mdiArea->setActiveSubWindow(window);
      return open;
    }
  }
  Form* form = create();
  ui::ShowChild(*m_mdiArea, form, kMainTwips);
  return form;
}

}  // namespace app
