// SPDX-License-Identifier: GPL-3.0-or-later
#include "info/frm_info.h"

#include <QPushButton>
#include <string>

#include "ui/build_settings.h"
#include "ui/control_table.h"
#include "ui/message_box.h"

namespace info {
namespace {

using namespace ui::design;
namespace settings = ui::build_settings;

const ui::ChildWindowDesign kDesign{.caption = QStringLiteral("About"),
                                    .widthTwips = 9495,
                                    .heightTwips = 5625,
                                    .name = "frmInfo",
                                    .paper = 0xFFFFFF,
                                    .escapeCloses = true};

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr int kBlack = 0x000000;
constexpr ui::FontDesign kTitle{18, true, "Arial"};
constexpr ui::FontDesign kText{12, true, "Arial"};

// The maker's details are settings of any length: the labels take their text's size and
// the web address stays on one line.
const std::string kAuthor = settings::kAuthorName;
const std::string kEmail = std::string("e-mail: [") + settings::kMakerEmail + "]";
const std::string kPostalAddress = settings::kMakerPostalAddress;
const std::string kWebSite = std::string("Visit Our Web Site: ") + settings::kWebPageAddress;

const ui::ControlSpec kControls[] = {
    {"Label1", Kind::Label, 120, 240, 9165, 435, "Verimund 98 (32-bit)", kCentred | kOneLine, kSystemColour,
     kRed, kTitle},
    {"Label2", Kind::Label, 120, 720, 9165, 435, "V2.00 (March 10, 1998)", kCentred | kOneLine, kSystemColour,
     kRed, kTitle},
    {"Label4",
     Kind::FittedLabel,
     3960,
     1200,
     1185,
     270,
     kAuthor.c_str(),
     kCentred,
     kSystemColour,
     kBlue,
     {12, true, "Arial", true}},
    {"Label3",
     Kind::FittedLabel,
     3240,
     1560,
     2685,
     240,
     kEmail.c_str(),
     kCentred,
     kSystemColour,
     kBlack,
     {9.75, true, "Arial"}},
    {"Label6", Kind::FittedLabel, 2205, 3240, 5010, 285, "Please send suggestions and comments to:", kCentred,
     kSystemColour, kBlack, kText},
    {"Label5", Kind::FittedLabel, 1560, 3600, 5970, 285, kPostalAddress.c_str(), kPlain, kSystemColour,
     kBlack, kText},
    {"Command3", Kind::Button, 1560, 4080, 6375, 495, kWebSite.c_str(), kOneLine, kSystemColour,
     kSystemColour, kText},
    {"Command5", Kind::Button, 1560, 4680, 2055, 495, "More Info", kPlain, kSystemColour, kSystemColour,
     kText},
    {"Command2", Kind::Button, 3720, 4680, 2055, 495, "&Disclaimer", kPlain, kSystemColour, kSystemColour,
     kText},
    {"Command1", Kind::Button, 5880, 4680, 2055, 495, "&OK", kPlain, kSystemColour, kSystemColour, kText},
};

const QString kDisclaimer = QStringLiteral(
    "Verimund 98 is provided as is, without warranty of any kind.\n\n"
    "Its conversion factors and results may contain errors. Check every result "
    "before you rely on it for anything that matters.");

}  // namespace

frmInfo::frmInfo() : ui::ChildForm(kDesign) {
  ui::BuildControls(*this, kControls);
  auto& web = ui::ControlNamed<QPushButton>(*this, "Command3");
  auto& readme = ui::ControlNamed<QPushButton>(*this, "Command5");
  auto& disclaimer = ui::ControlNamed<QPushButton>(*this, "Command2");
  auto& ok = ui::ControlNamed<QPushButton>(*this, "Command1");
  ui::SetTabStops({&web, &readme, &disclaimer, &ok});
  web.setCursor(Qt::PointingHandCursor);
  connect(&web, &QPushButton::clicked, this, &frmInfo::WebPageRequested);
  connect(&readme, &QPushButton::clicked, this, &frmInfo::ReadmeRequested);
  connect(&disclaimer, &QPushButton::clicked, this, &frmInfo::ShowDisclaimer);
  connect(&ok, &QPushButton::clicked, this, &frmInfo::CloseWindow);
}

void frmInfo::ShowDisclaimer() { ui::ShowMessage(this, kDisclaimer); }

}  // namespace info
