#pragma once

/// What the screens do alike with their layouts. A path is names of direct children joined by '/'. Everything here
/// skips a root or a widget that is missing, so no caller tests for one.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ui/Layout.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Widget.h"

namespace orbit {

class TouchFilter;

inline constexpr Size kScreenSize{1136, 640};
inline constexpr Vec2 kScreenCentre = kScreenSize.centre();

/// What a screen says of a request that came to nothing.
inline constexpr auto kServerError = "Server Error";

/// "board_ko.csb" or "board_ja.csb" for "board.csb" on a device in those languages.
std::string localizedLayout(const std::string& file);

// --- Widgets

/// The empty path is the root itself.
template <class T = Node>
T* nodeAt(Node* root, std::string_view path) {
    return !root || path.empty() ? dynamic_cast<T*>(root) : root->find<T>(path);
}

std::string textAt(Node* root, std::string_view path);
void setText(Node* root, std::string_view path, const std::string& text);
void setTextColor(Node* root, std::string_view path, Color color);
void setImage(Node* root, std::string_view path, const std::string& file);
void setVisible(Node* root, std::string_view path, bool visible);
void setEnabled(Node* root, std::string_view path, bool enabled);
void setTouchEnabled(Node* root, std::string_view path, bool enabled);
void setSelected(Node* root, std::string_view path, bool selected);
/// For a loading bar, a slider or a progress timer.
void setPercent(Node* root, std::string_view path, float percent);
void runAction(Node* root, std::string_view path, Action action);

struct Caption {
    std::string_view path;
    int textId;
};

/// Fills texts from the interface language table.
void setCaptions(Node* root, std::initializer_list<Caption> captions);
/// A button carries its caption twice: in `path` and in a twin whose name ends in "_0".
void setTwinCaption(Node* root, const std::string& path, int textId);

void onTouch(Node* root, std::string_view path, Widget::TouchHandler handler);

/// The owner has to outlive the widget, as a screen does its own.
template <class Owner>
void onTouch(Node* root, std::string_view path, Owner* owner, void (Owner::*handler)(Widget*, TouchEvent)) {
    onTouch(root, path, [=](Widget* sender, TouchEvent event) { (owner->*handler)(sender, event); });
}

template <class Owner>
void onClick(Node* root, std::string_view path, Owner* owner, void (Owner::*handler)(Widget*)) {
    if (auto* widget = nodeAt<Widget>(root, path)) widget->onClick(std::bind_front(handler, owner));
}

/// Keeps the fields of `screen` clear of an on-screen keyboard while that is open. Where none covers the screen, as
/// on a desktop, the screen stays where it is, and so do its buttons under the pointer.
void liftForKeyboard(Node* screen, TextField::Event event);

// --- Badges: nodes that hold one picture for each variant

inline constexpr std::array kSeriesMarks{"battle_progress_1st", "battle_progress_2nd", "battle_progress_3rd"};

/// Hides the children that `names` lists, except the one called `shown`.
template <class Names = std::initializer_list<std::string_view>>
void showOnly(Node* holder, const Names& names, std::string_view shown) {
    for (const auto& name : names) setVisible(holder, name, name == shown);
}

/// Among "Unranked" to "Master".
void showTier(Node* holder, std::string_view tier);
/// Among "tier_one" to "tier_three"; 0 shows none.
void showTierNumeral(Node* holder, int numeral);
/// The same among "rank_1" to "rank_3".
void showSubStep(Node* holder, int numeral);
/// Marks the matches of a promotion series, "battle_progress_1st" to "battle_progress_3rd", as won, lost or to come.
void showSeriesMarks(Node* holder, int plays, int wins);
/// Among "rank_aaa" to "rank_d", by accuracy in percent.
void showRankLetter(Node* holder, float rate);

// --- Popups

inline constexpr int kPopupZ = 400;
inline constexpr FrameRange kOpening{0, 30}, kClosing{31, 40};
inline constexpr float kPopupLinger = 0.33f;

/// Adds the layout at the screen's centre; null when it does not load.
Node* addPopup(Node& parent, const std::string& file, const std::string& name, int z = kPopupZ);
/// Plays the closing frames, during which it takes no touches, and removes the popup after `linger` seconds.
void closePopup(Node* popup, const std::string& file, float linger = kPopupLinger, FrameRange frames = kClosing);

// --- Touches

/// Adds the camera "TouchCamera" and, seen by it alone, a "TouchFilter", which is thus asked before anything else.
TouchFilter* addTouchFilter(Node& scene);

// --- Marquee

/// A title wider than the panel that is its parent scrolls through it for ever, followed one title's width behind by a
/// copy named `copyName`; the answer tells whether it does. It starts from where the title stands. Stop an earlier one
/// first.
bool startMarquee(Node* title, const std::string& copyName, float pointsPerSecond = 50);
/// Removes the copy and puts the title at `home`.
void stopMarquee(Node* title, const std::string& copyName, Vec2 home = {});

}  // namespace orbit
