#pragma once

/// The geometry of the play field and the rules of judgement.

#include <array>
#include <string_view>

#include "platform/core/Geometry.h"
#include "repository/Records.h"

namespace orbit {

enum RESULT_TYPE { RESULT_PERFECT, RESULT_GREAT, RESULT_GOOD, RESULT_MISS };

namespace field {

inline constexpr Vec2 kCentre{568, 320};

// Lanes 0 to 3 are top left, bottom left, top right and bottom right. A chart's lines 4 and 5 are both the centre.
inline constexpr int kCornerLanes = 4;
inline constexpr int kCentreLane = 4;
inline constexpr std::array<Vec2, kCornerLanes> kCorners{{{0, 604}, {0, 36}, {1136, 604}, {1136, 36}}};

/// In points a second, at a "Speed" of 1.
inline constexpr float kBaseSpeed = 350;

inline constexpr std::array<std::string_view, 6> kNoteColors{"blue", "gray", "green", "pink", "purple", "yellow"};

constexpr bool isCornerLine(int line) { return line >= 0 && line < kCornerLanes; }
constexpr bool isCentreLine(int line) { return line >= kCentreLane; }
constexpr bool isLeftLine(int line) { return line < 2; }
constexpr bool isBottomLine(int line) { return line == 1 || line == 3; }
constexpr bool laneTakesLine(int lane, int line) { return line == lane || (lane == kCentreLane && line == 5); }
/// The entry after the head of a long note is that note's end.
constexpr bool isLongHead(const sChartNoteInfo& note) { return note.linelong == 1; }

/// Where a line's notes set out. Lines without a corner count from the first, so that all travel equally long.
constexpr Vec2 startOf(int line) { return kCorners[isCornerLine(line) ? line : 0]; }
float cornerDistance();
float ringRadius();
int laneAt(Vec2 point);

/// Tells which subdivision of the beat a note falls on.
std::string_view colorOf(const sChartNoteInfo& note);
bool areSimultaneous(const sChartNoteInfo& a, const sChartNoteInfo& b);

/// The player's sync offset in seconds.
float syncOffset();

/// How far from its time a note may be hit, in seconds.
struct Windows {
    float perfect = 0;
    float great = 0;
    float good = 0;

    static Windows fromConfig();

    /// EASY is a tenth kinder and EXTRA a tenth stricter. `offset` is not negative.
    RESULT_TYPE judge(float offset, std::string_view difficulty) const;
    /// A touch nearer than this takes the note, if only to miss it.
    float reach(std::string_view difficulty) const;
};

/// The play clock after a frame of `dt` in which the song was found at `songPosition`. It never falls behind the
/// frame time; and since the position already holds the time of a slow frame, no more than a usual one is added to it.
float followSong(float clock, float songPosition, float dt);

}  // namespace field
}  // namespace orbit
