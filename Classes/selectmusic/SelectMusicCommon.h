/*
 * Gives the sources of music selection their common layout names, text ids, timings and small
 * helpers. The constants and functions are inline, so several sources can include them without
 * clashing definitions. options and network fetch their singleton on each call and dereference it
 * unchecked, so both must exist by then.
 */
#pragma once

// What the files of music selection share.

#include "foundation/GameOption.h"
#include "foundation/PopupParts.h"
#include "foundation/Screen.h"
#include "foundation/UiEffect.h"
#include "network/NetworkManager.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/ui/Layout.h"
#include "repository/InfoRepository.h"
#include "selectmusic/SelectMusicScene.h"

namespace orbit::selectmusic {

inline constexpr auto kDashboardButtonLayout = "selectmusic_panelbutton/01_dashboard_button.csb";
inline constexpr auto kLaunchButtonLayout = "selectmusic_panelbutton/02_launch_button.csb";
inline constexpr auto kTransitionLayout = "matching-trans.csb";
inline constexpr auto kLoadingLayout = "battle_loading.csb";
inline constexpr auto kYesEffect = "yes_button_fx.csb", kNoEffect = "no_button_fx.csb";

inline constexpr int kYesText = 37;
inline constexpr Vec2 kPanelPosition{480, 80};
/// From the release of a lower-panel button to its deed.
inline constexpr float kButtonSeconds = 0.46f;
/// How long a popup stays after its answer.
inline constexpr float kGoneAtOnce = 0.016f, kGoneSoon = 0.16f;
inline constexpr float kMenuMusicVolume = 0.8f;

inline CGameOption& options() { return *CGameOption::getInstance(); }
inline CNetworkManager& network() { return *CNetworkManager::getInstance(); }
// The two are joined as they stand, so the slash between them has to come from the setting or from
// `file`.
inline std::string musicUrl(const std::string& file) { return settings::get("musicDownloadBaseUrl") + file; }

/// 0 of nothing.
inline float percentOf(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole * 100) : 0; }

/// Invisible at first, then a short fade.
inline Action fadeInAfter(float delay) {
    // The fade-out of zero seconds comes before show, so the node is already transparent when it
    // turns visible and does not flash during the delay.
    return act::sequence({act::fadeOut(0), act::show(), act::delay(delay), act::fadeIn(0.2f)});
}

// The answer handler passes a layout to isPopupAnswer; give the same one as `effect` here, as the
// quit popup does.
inline void setUpPopupButton(Node* button, const std::string& label, int textId, const std::string& effect,
                             Widget::TouchHandler handler) {
    setTwinCaption(button, label, textId);
    onTouch(button, "", std::move(handler));
    setEnabled(button, "", true);
    CUiEffect::touchCancel(button, effect);
}

}  // namespace orbit::selectmusic
