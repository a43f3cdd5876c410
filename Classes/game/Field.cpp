/*
 * Answers what the note field asks while it plays: which lane a point lies in, which colour a note
 * takes, how good a hit is and where the clock goes next. The functions keep no state of their own
 * and read the player's options afresh at each call. The judgement windows are read from the
 * configuration into a value, which then judges without looking them up again.
 */
#include "game/Field.h"

#include "foundation/GameOption.h"
#include "repository/InfoRepository.h"

namespace orbit::field {
namespace {

constexpr float kUsualFrame = 1.f / 60;
constexpr float kDifficultyShare = 0.1f;
constexpr float kReach = 0.2f;

struct TouchArea {
    Rect rect;
    int lane;
};
// The first that holds the point wins.
constexpr std::array kTouchAreas{TouchArea{{488, 240, 160, 160}, kCentreLane}, TouchArea{{0, 320, 568, 320}, 0},
                                 TouchArea{{568, 320, 568, 320}, 2}, TouchArea{{0, 0, 568, 320}, 1},
                                 TouchArea{{568, 0, 568, 320}, 3}};

}  // namespace

float cornerDistance() { return (kCorners[0] - kCentre).length(); }

float ringRadius() { return CGameOption::getInstance()->getCenterCircle().length(); }

int laneAt(Vec2 point) {
    const auto area = std::ranges::find_if(kTouchAreas, [point](const TouchArea& a) { return a.rect.contains(point); });
    // A point outside every area counts as lane 0.
    return area == kTouchAreas.end() ? 0 : area->lane;
}

std::string_view colorOf(const sChartNoteInfo& note) {
    const int steps = note.subbeatnum, step = note.subbeatposition;
    const bool known = steps == 2 || steps == 3 || steps == 4 || steps == 6 || steps == 8;
    if (!known || step <= 0 || step >= steps) return "blue";
    const auto fallsOn = [&](int parts) { return step * parts % steps == 0; };
    // Coarser divisions come first, because a half would also pass as a quarter. Step 6 of 8 fails
    // with 12 % 8 and 18 % 8 but passes with 24 % 8, so it is yellow.
    if (fallsOn(2)) return "pink";
    if (fallsOn(3)) return "green";
    if (fallsOn(4)) return "yellow";
    return fallsOn(6) ? "purple" : "gray";
}

bool areSimultaneous(const sChartNoteInfo& a, const sChartNoteInfo& b) {
    return a.time == b.time ||
           (a.beatposition == b.beatposition && a.subbeatnum == b.subbeatnum && a.subbeatposition == b.subbeatposition);
}

float syncOffset() { return static_cast<float>(CGameOption::getInstance()->sync) / 1000; }

Windows Windows::fromConfig() {
    CInfoRepository& store = repository();
    return {store.GetConfigFloat("perfecttime"), store.GetConfigFloat("greattime"), store.GetConfigFloat("goodtime")};
}

RESULT_TYPE Windows::judge(float offset, std::string_view difficulty) const {
    const float share = difficulty == "EASY" ? kDifficultyShare : difficulty == "EXTRA" ? -kDifficultyShare : 0;
    // A window of 0.1 becomes 0.11 on EASY and 0.09 on EXTRA.
    const auto within = [&](float window) { return offset <= window + window * share; };
    if (within(perfect)) return RESULT_PERFECT;
    if (within(great)) return RESULT_GREAT;
    return within(good) ? RESULT_GOOD : RESULT_MISS;
}

float Windows::reach(std::string_view difficulty) const { return difficulty == "EASY" ? good : kReach; }

float followSong(float clock, float songPosition, float dt) {
    // With the clock at 10, a `dt` of 0.1 and the song at 10.5, the result is about 10.517; with
    // the song at 9.9 it is 10.1.
    return std::max(clock + dt, songPosition + std::min(dt, kUsualFrame));
}

}  // namespace orbit::field
