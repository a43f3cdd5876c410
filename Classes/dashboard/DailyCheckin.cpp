/*
 * Fills the check-in panel with its captions, divides its progress bar into numbered steps and
 * closes it on OK. The panel has to be loaded first, because the captions, the button and the bar
 * are all looked up inside it.
 */
#include "dashboard/DailyCheckin.h"

#include "foundation/PopupParts.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr auto kLayout = "checkin_csb/checkin_main.csb";
constexpr PopupButton kButton{"ok_button", "ok_button_anim", "checkin_csb/checkin_ok_button.csb"};
constexpr int kDaysLeftText = 223, kDaysLeft = 2;
constexpr float kBarTotal = 400, kBarSteps = 20, kNumberLift = 10;
constexpr float kLinger = 0.16f;

// The cast drops the fraction instead of rounding, so 66.7 becomes "66".
std::string wholeNumber(float value) { return std::to_string(static_cast<int>(value)); }

}  // namespace

bool CDailyCheckin::init() {
    m_panel = addPopup(*this, kLayout, "CheckinPanel", 0);
    setCaptions(m_panel, {{"Text_check_in_day", 224},
                          {"checkin_header", 222},
                          {"checkin_set/amount_numb", 225},
                          {"ok_button_anim/ok_text_1", 37},
                          {"ok_button_anim/ok_text_1_0", 37}});
    orbit::setText(m_panel, "upper_panel/Text_3days_left_to_complete",
                   repository().getLanguageID(kDaysLeftText, kDaysLeft));
    onTouch(m_panel, kButton.name, this, &CDailyCheckin::OkDailyCheckIn);
    kButton.rest(m_panel);
    playFrames(m_panel, kLayout, kOpening);
    makeGrid(kBarTotal, kBarSteps);
    return true;
}

// Both the marks and the numbers are children of the bar, but their spacing follows the width of
// the frame. With a total of 400, 20 steps and a frame 600 wide, step 3 stands at 3 * 600 / 20 =
// 90 and reads 400 / 20 * 3 = 60. If the bar, the frame or the model label is missing, nothing is
// drawn.
void CDailyCheckin::makeGrid(float total, float steps) {
    Node* set = nodeAt(m_panel, "checkin_set");
    Node* bar = nodeAt(set, "progress_bar");
    const Node* frame = nodeAt(set, "progress_bar_frame");
    const Label* model = nodeAt<Label>(set, "Text_1st");
    if (!bar || !frame || !model) return;

    const TextStyle style{.font = model->style().font, .fontSize = model->style().fontSize, .color = kWhite};
    // Runs from 1 to steps - 1, as the two ends of the bar need no cut line. The total at the far
    // end goes into "Text_8th" below.
    for (int step = 1; step < steps; ++step) {
        const float x = step * frame->size().width / steps;
        if (Node* mark = bar->addChild(make<Sprite>("checkin_resource/progress_bar_day_cut_line.png"))) {
            mark->setAnchor({0.5f, 0});
            mark->setPosition({x, 0});
        }
        if (Node* number = bar->addChild(make<Label>(wholeNumber(total / steps * step), style))) {
            number->setPosition({x, frame->size().height + kNumberLift});
        }
    }
    orbit::setText(set, "Text_8th", wholeNumber(total));
}

void CDailyCheckin::OkDailyCheckIn(Widget* sender, TouchEvent event) {
    if (!kButton.answer(sender, event)) return;
    // The panel lingers for 0.16 seconds, and a second press in that time must not close it again.
    sender->setEnabled(false);
    closePopup(m_panel, kLayout, kLinger);
}

}  // namespace orbit
