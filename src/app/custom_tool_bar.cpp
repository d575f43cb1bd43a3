// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/custom_tool_bar.h"

#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "app/toolbar_captions.h"
#include "ui/control_table.h"
#include "ui/control_text.h"
#include "ui/message_box.h"

namespace app {
namespace {

using namespace ui::design;

const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("Setup Group Button"),
                                    .widthTwips = 4245,
                                    .heightTwips = 4335,
                                    .frame = ui::ChildWindowDesign::Frame::Fixed,
                                    .placement = ui::ChildWindowDesign::Placement::Centred,
                                    .name = "CustomToolBar",
                                    .font = {8.25, true}};

// Text k holds the name of group k. The buttons are clickable but no tab stops: Tab
// and Enter go from box to box only.
constexpr ui::ControlSpec kControls[] = {
    {"Label1",
     Kind::Label,
     600,
     120,
     3015,
     495,
     "You may rename any of the top row group buttons",
     kCentred | kMiddle,
     0x0000FF,
     0x00FF00,
     {9.75, true}},
    {"Text1", Kind::Box, 1200, 840, 1695, 285},
    {"Text2", Kind::Box, 1200, 1200, 1695, 285},
    {"Text3", Kind::Box, 1200, 1560, 1695, 285},
    {"Text4", Kind::Box, 1200, 1920, 1695, 285},
    {"Text5", Kind::Box, 1200, 2280, 1695, 285},
    {"Text6", Kind::Box, 1200, 2640, 1695, 285},
    {"Text7", Kind::Box, 1200, 3000, 1695, 285},
    {"Text8", Kind::Box, 1200, 3360, 1695, 285},
    {"Command2", Kind::Button, 840, 3840, 1095, 375, "Cancel"},
    {"Command1", Kind::Button, 2280, 3840, 1095, 375, "OK"},
    {"Command3", Kind::TabButton, 1080, 4560, 1815, 375, "go to next cell"},
};

}  // namespace

CustomToolBar::CustomToolBar(store::DataFile& file, const std::array<QString, store::kGroupCount>& shown)
    : ChildForm(kDesign), m_file(file) {
  ui::BuildControls(*this, kControls);
  for (int g = 1; g <= store::kGroupCount; ++g) {
    QLineEdit* box = &ui::ControlNamed<QLineEdit>(*this, QStringLiteral("Text%1").arg(g));
    box->setText(shown[static_cast<std::size_t>(g - 1)]);
    box->setAccessibleName(QStringLiteral("Name of group %1").arg(g));
    connect(box, &QLineEdit::textChanged, this, [this, g](const QString& name) { emit NameEdited(g, name); });
    m_names[static_cast<std::size_t>(g - 1)] = box;
  }
  ui::SetTabStops({m_names.begin(), m_names.end()});
  connect(&ui::ControlNamed<QPushButton>(*this, "Command1"), &QPushButton::clicked, this,
          &CustomToolBar::Save);
  connect(&ui::ControlNamed<QPushButton>(*this, "Command2"), &QPushButton::clicked, this,
          &CustomToolBar::Cancel);
  m_names[0]->setFocus();
}

// A failed save says why and keeps the dialog open with the names as typed.
void CustomToolBar::Save() {
  GroupNames names;
  for (std::size_t g = 0; g < names.size(); ++g) {
    names[g] = ui::ToStd(m_names[g]->text());
  }
  if (const store::Status saved = SaveGroupNames(m_file, names); !saved) {
    ui::ShowMessage(this,
                    QStringLiteral("The group names could not be saved.\n%1\n\n(%2)")
                        .arg(ui::FromStd(store::SaveFailureAdvice(saved)), ui::FromStd(saved.message())));
    return;
  }
  CloseWindow();
}

void CustomToolBar::Cancel() {
  CloseWindow();
  emit Cancelled();
}

}  // namespace app
