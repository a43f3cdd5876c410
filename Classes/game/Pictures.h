#pragma once

/// The names of the note field's pictures.

#include <string>
#include <string_view>
#include <vector>

#include "game/Field.h"

namespace orbit::pictures {

inline constexpr auto kBeatCircle = "play-circle-grad.png";
inline constexpr auto kLaneGlow = "play-lane-glow.png";
inline constexpr auto kLaneTouch = "play-lanetouch.png";
inline constexpr auto kComboDigits = "play-judgetext-combonum.png";
inline constexpr auto kFingerHeld = "play-touchanim-hold.png";
inline constexpr auto kFingerLifted = "play-touchanim.png";
inline constexpr auto kCentreGuide = "play_circlenote_touchguide.png";
inline constexpr auto kFast = "play_judge_fast.png";
inline constexpr auto kSlow = "play_judge_slow.png";

enum class NotePart { Head, LongBody, LongHead, TailFront, TailBack, Ring };

std::string note(NotePart part, std::string_view color);
std::string judgement(RESULT_TYPE result);
/// Only a perfect and a great explode. The best cards explode in gold.
std::string cornerExplosion(RESULT_TYPE result, bool gold);
std::string centreExplosion(RESULT_TYPE result, bool gold);

/// All that the note field loads before a play, in loading order.
std::vector<std::string> preloaded(bool gold);

}  // namespace orbit::pictures
