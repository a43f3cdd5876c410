/*
 * Ties the controls of the options board to the fields of the shared CGameOption. init() copies
 * the stored values into the controls, and from then on each handler writes its field at once and
 * redraws what depends on it. Nothing is saved here: the values stay in memory until
 * CGameOption::fileSave() is called, as the dashboard does on its exit.
 */
#include "dashboard/DashboardOption.h"

#include "dashboard/NoteSpeed.h"
#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "foundation/SyncSlider.h"
#include "platform/core/Format.h"

namespace orbit {
namespace {

// Pairs the name of a checkbox with a pointer to the CGameOption member it controls.
struct Switch {
    std::string_view box;
    unsigned CGameOption::*setting;
};

// init(), bindControls() and clickCheck() all go through this table, so a new on/off setting needs
// only a row here and a checkbox of that name in the layout.
constexpr Switch kSwitches[] = {
    {"checkbox_feedback", &CGameOption::touchEffect},
    {"checkbox_toucharea", &CGameOption::touchArea},
    {"checkbox_lockedsongs", &CGameOption::showLockSong},
    {"checkbox_twitter", &CGameOption::twitter},
    {"checkbox_facebook", &CGameOption::facebook},
    {"checkbox_perf", &CGameOption::optimize},
    {"checkbox_fade", &CGameOption::fade},
};

/// By level.
constexpr std::array<std::string_view, 3> kVoiceBoxes{"checkbox_low", "checkbox_middle", "checkbox_high"};

CGameOption& options() { return *CGameOption::getInstance(); }

// Shows exactly one of the two nodes. For "twitter" they are "twitter_detail/connected_twitter"
// and "twitter_detail/disconnected_twitter".
void showLink(Node* layout, const std::string& service, bool linked) {
    setVisible(layout, service + "_detail/connected_" + service, linked);
    setVisible(layout, service + "_detail/disconnected_" + service, !linked);
}

}  // namespace

bool CDashboardOption::init() {
    m_layout = addChild(loadLayout("options.csb"));
    setCaptions(m_layout, {{"sync_label", 151},
                           {"sfxvol_label", 152},
                           {"fadeanim_label", 153},
                           {"fadeanim_detail", 154},
                           {"voice_label", 155},
                           {"feedback_label", 157},
                           {"feedback_detail", 158},
                           {"areadisp_label", 159},
                           {"areadisp_detail", 160},
                           {"locked_label", 161},
                           {"locked_detail", 162},
                           {"perf_label", 163},
                           {"perf_detail", 164},
                           {"speed_label", 170}});
    setCaptions(m_layout, {{"speed_detail", 7120},
                           {"sync_detail", 7121},
                           {"low_label", 7122},
                           {"middle_label", 7123},
                           {"high_label", 7124}});
    bindControls();

    changeUiSync(options().sync);
    changeUiVolume(static_cast<int>(options().volume));
    for (const auto& [box, setting] : kSwitches) setSelected(m_layout, box, options().*setting != 0);
    // The account controls are bound and set like the others but kept out of sight. showLink() may
    // still switch the nodes inside the "_detail" parts, which stay unseen while their parent is
    // hidden.
    for (const std::string service : {"twitter", "facebook"}) {
        for (const auto& part : {"checkbox_" + service, service + "_label", service + "_detail"}) {
            orbit::setVisible(m_layout, part, false);
        }
    }
    showVoiceLevel();
    showLinkedAccounts();
    showSpeed();
    return true;
}

void CDashboardOption::bindControls() {
    using Self = CDashboardOption;
    if (auto* sync = nodeAt<Slider>(m_layout, "sync_slider")) sync->onChange(std::bind_front(&Self::ChangeSync, this));
    if (auto* fx = nodeAt<Slider>(m_layout, "sfx_slider")) fx->onChange(std::bind_front(&Self::ChangeFxVolume, this));
    onClick(m_layout, "speed_up", this, &Self::SpeedUp);
    onClick(m_layout, "speed_down", this, &Self::SpeedDown);
    for (const Switch& entry : kSwitches) onTouch(m_layout, entry.box, this, &Self::clickCheck);
    for (const std::string_view box : kVoiceBoxes) onTouch(m_layout, box, this, &Self::clickCheck);
}

// The text is computed back from the slider's percentage and not from the argument, so the number
// always agrees with the position of the slider. The stored option is left alone.
void CDashboardOption::changeUiSync(int sync) {
    const float percent = syncPercent(sync);
    setPercent(m_layout, "sync_slider", percent);
    orbit::setText(m_layout, "sync_numb", syncText(syncOfPercent(percent)));
}

void CDashboardOption::changeUiVolume(int volume) {
    setPercent(m_layout, "sfx_slider", volume);
    orbit::setText(m_layout, "sfx_percent", format("%d%%", volume));
}

// Only the number needs redrawing, since the slider is already where the player dragged it.
void CDashboardOption::ChangeSync(Slider* sender) {
    options().sync = syncOfPercent(sender->percent());
    orbit::setText(m_layout, "sync_numb", syncText(options().sync));
}

void CDashboardOption::ChangeFxVolume(Slider* sender) {
    options().volume = sender->percent();
    changeUiVolume(sender->percent());
}

// One handler serves the switches and the voice boxes, and the name of the box decides which it
// is. A name found in neither list plays the sound and changes nothing.
void CDashboardOption::clickCheck(Widget* sender, TouchEvent event) {
    const auto* box = dynamic_cast<CheckBox*>(sender);
    if (event != TouchEvent::Ended || !box) return;
    options().playSound(Sound::OptionButton);
    if (const Switch* entry = std::ranges::find(kSwitches, box->name(), &Switch::box); entry != std::end(kSwitches)) {
        // The bool is stored as 0 or 1, and init() reads any value but 0 as on.
        options().*entry->setting = box->isSelected();
        showLinkedAccounts();
    } else if (const auto* level = std::ranges::find(kVoiceBoxes, box->name()); level != kVoiceBoxes.end()) {
        // The position in kVoiceBoxes is the stored level: "checkbox_middle" gives 1.
        options().voiceVolume = level - kVoiceBoxes.begin();
        // Sets all three boxes again, so they act as a radio group: the others are cleared, and
        // pressing the chosen box cannot leave none selected.
        showVoiceLevel();
    }
}

// Any value past the levels, as the default of 100, is the highest.
void CDashboardOption::showVoiceLevel() {
    const size_t level = std::min<size_t>(options().voiceVolume, kVoiceBoxes.size() - 1);
    for (const std::string_view box : kVoiceBoxes) setSelected(m_layout, box, box == kVoiceBoxes[level]);
}

void CDashboardOption::showLinkedAccounts() {
    showLink(m_layout, "twitter", options().twitter != 0);
    showLink(m_layout, "facebook", options().facebook != 0);
}

void CDashboardOption::SpeedUp(Widget*) { changeSpeed(noteSpeed::faster(options().speed)); }

void CDashboardOption::SpeedDown(Widget*) { changeSpeed(noteSpeed::slower(options().speed)); }

// The speed is stored first, because showSpeed() reads it back from the options.
void CDashboardOption::changeSpeed(float speed) {
    options().speed = speed;
    showSpeed();
    options().playSound(Sound::OptionButton);
}

// One decimal is always shown, so a speed of 3 reads "3.0".
void CDashboardOption::showSpeed() { orbit::setText(m_layout, "speed", format("%.1f", options().speed)); }

}  // namespace orbit
