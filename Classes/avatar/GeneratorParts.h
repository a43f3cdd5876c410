#pragma once

/// What the generator and its prototype have in common.

#include <string>

#include "foundation/PopupParts.h"

namespace orbit {

inline constexpr auto kGeneratorLayout = "generator_bg_main.csb", kPurchaseLayout = "purchase_popup.csb";
inline constexpr auto kPickup = "button_pickup", kFinalPickup = "button_pickup_final", kRetry = "button_retry";
inline constexpr int kPurchasePopupZ = 1000;

/// The roulette hops over this many cards, ever more slowly, and stops when a hop would take too long.
inline constexpr int kPickPlaces = 4;
inline constexpr float kFirstHopSeconds = 0.1f, kLeastSlowing = 0.01f, kLongestHopSeconds = 1.5f;
/// Its clock runs this many times as fast as the frames'.
inline constexpr int kRouletteStepsPerFrame = 4;
inline constexpr int kRetries = 2;

/// The texts of the explanation, the launch button, whose captions are `launchText`, and the three choice buttons.
void setGeneratorCaptions(Node* holder, const std::string& launchText);

/// With its texts, at the screen's centre.
Node* addPurchasePopup(Node& parent, const std::string& name);
enum class Currency { Form, Zd };
void showPrice(Node* popup, Currency currency, const std::string& price);

}  // namespace orbit
