#pragma once

/// The pieces that the play's displays are made of. All of them skip a node that is missing.

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace orbit::hud {

inline constexpr auto kMainLayout = "interface_main.csb";
inline constexpr auto kPanelsLayout = "panels.csb";
inline constexpr auto kBattleLayout = "export_battle_playscreen/battle_panels.csb";
inline constexpr auto kWinLayout = "win_node.csb";
inline constexpr auto kLoseLayout = "lose_node.csb";
inline constexpr auto kFullComboLayout = "fc_main.csb";
inline constexpr auto kTransitionLayout = "matching-trans.csb";

inline constexpr auto kLargeDigits = "play-pane-num-large-";
inline constexpr auto kBlankDigit = "play-pane-num-large-0-deactive.png";
inline constexpr int kScoreDigits = 5;

/// The base tags of the perfect, great, good and miss counters. Digit i, from the ones, has the base tag + i + 1.
inline constexpr std::array kCounterTags{10000, 10010, 10020, 10030};

// Rows of digit pictures: four for a counter, five for a score, and an accuracy to a tenth. They start at 0.
void MakeScoreNode(Node* node, int baseTag);
void MakeScoreNodeLarge(Node* node);
void MakeRateNode(Node* node);
void updateSmallScore(Node* node, int count, int baseTag);
void showScore(Node* node, int score);
void showRate(Node* node, float percent);
/// Every picture that these may come to show.
std::vector<std::string> digitPictures();

/// The accuracy of a battle panel, which is text.
void showRateText(Node* panel, float percent);

/// "03:20" for 200.9 seconds; never less than "00:00".
std::string minutesAndSeconds(float seconds);

}  // namespace orbit::hud
