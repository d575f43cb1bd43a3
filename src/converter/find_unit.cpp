// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/find_unit.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/regional_settings.h"

namespace converter {
namespace {

using namespace ui::design;

const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("Find Unit"),
                                    .widthTwips = 5400,
                                    .heightTwips = 4440,
                                    .frame = ui::ChildWindowDesign::Frame::Fixed,
                                    .placement = ui::ChildWindowDesign::Placement::Centred,
                                    .name = "FindUnit",
                                    .font = {8.25, false}};

constexpr ui::ControlSpec kControls[] = {
    {"Label1", Kind::Label, 120, 120, 5160, 255, "Units whose name contains:"},
    {"Text1", Kind::Box, 120, 390, 5160, 315},
    {"List1", Kind::List, 120, 780, 5160, 2940},
    {"Label2", Kind::Label, 120, 3780, 5160, 540},
};

bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// Keys that move through the list while typing in the box.
bool MovesInList(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

FindUnit::FindUnit(const store::DataFile& file) : ChildForm(kDesign), m_file(file) {
  ui::BuildControls(*this, kControls);
  m_box = &ui::ControlNamed<QLineEdit>(*this, "Text1");
  m_list = &ui::ControlNamed<QListView>(*this, "List1");
  m_lines = new QStringListModel(this);
  m_list->setModel(m_lines);
  m_status = &ui::ControlNamed<QLabel>(*this, "Label2");
  m_box->setAccessibleName(tr("Unit name to find"));
  m_list->setAccessibleName(tr("Units found"));
  m_status->setTextFormat(Qt::PlainText);
  // One line each: the list then lays out a thousand lines at a keystroke without
  // measuring every one.
  m_list->setUniformItemSizes(true);
  ui::SetTabStops({m_box, m_list});
  m_box->setFocusPolicy(Qt::StrongFocus);
  m_list->setFocusPolicy(Qt::StrongFocus);
  m_box->installEventFilter(this);
  m_list->installEventFilter(this);
  connect(m_box, &QLineEdit::textChanged, this, &FindUnit::List);
  connect(m_list, &QListView::doubleClicked, this, &FindUnit::Choose);
  Reload();
  m_box->setFocus();
}

void FindUnit::Reload() {
  const int current = CurrentRow();
  const QString currentLine = current >= 0 ? m_lines->stringList().at(current) : QString();
  const store::Status read = m_search.Load(m_file, ui::SystemRegional());
  m_readFailure =
      read.ok() ? QString() : tr("Some units could not be read: %1.").arg(ui::FromStd(read.message()));
  List();
  if (const qsizetype same = m_lines->stringList().indexOf(currentLine); current >= 0 && same >= 0) {
    m_list->setCurrentIndex(m_lines->index(static_cast<int>(same)));
  }
}

void FindUnit::SayConfiguring() {
  m_status->setText(
      tr("A category is being configured: save or cancel it first, then choose the unit again."));
}

void FindUnit::List() {
  const QString typed = m_box->text();
  m_found = m_search.Find(ui::ToStd(typed));
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(m_found.size()));
  for (const FoundUnit& unit : m_found) {
    lines << ui::FromStd(unit.display);
  }
  m_lines->setStringList(lines);
  if (!m_found.empty()) {
    m_list->setCurrentIndex(m_lines->index(0));
  }
  if (!m_readFailure.isEmpty()) {
    m_status->setText(m_readFailure);
  } else if (m_found.empty() && !typed.trimmed().isEmpty()) {
    m_status->setText(tr("No unit's name contains \"%1\".").arg(typed));
  } else {
    m_status->clear();
  }
}

int FindUnit::CurrentRow() const {
  const QModelIndex current = m_list->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void FindUnit::Choose() {
  const int row = CurrentRow();
  if (row >= 0 && row < static_cast<int>(m_found.size())) {
    emit UnitChosen(m_found[static_cast<std::size_t>(row)]);
  }
}

bool FindUnit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == m_box || watched == m_list)) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsEnter(key)) {
      Choose();
      return true;
    }
    if (key.key() == Qt::Key_Escape) {
      CloseWindow();
      return true;
    }
    if (watched == m_box && MovesInList(key)) {
      QCoreApplication::sendEvent(m_list, event);
      return true;
    }
  }
  return ui::ChildForm::eventFilter(watched, event);
}

}  // namespace converter
