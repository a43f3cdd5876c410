/*
 * Picture names are put together from fixed tables and a colour, or chosen by judgement and card
 * quality. The preload list gets its names from the same functions and constants, so a name
 * changed in one place is also preloaded under its new form. The tables are indexed directly by
 * enum value, without a range check, so their order and length must match the enums.
 */
#include "game/Pictures.h"

namespace orbit::pictures {
namespace {

// The two halves of a file name, with the note's colour going between them.
struct Pattern {
    const char* beforeColor;
    const char* afterColor;
};
// In the order of NotePart.
constexpr std::array kNoteParts{Pattern{"noteskin-light-object-", ".png"},
                                Pattern{"long/noteskin-light-long-", ".png"},
                                Pattern{"long/noteskin-light-long-", "_head.png"},
                                Pattern{"long/noteskin-light-long-", "_tail_front.png"},
                                Pattern{"long/noteskin-light-long-", "_tail_back.png"},
                                Pattern{"noteskin-light-ring-", ".png"}};

// In the order of RESULT_TYPE.
constexpr std::array kJudgements{"play-judgetext-perfect.png", "play-judgetext-great.png", "play-judgetext-good.png",
                                 "play-judgetext-miss.png"};

}  // namespace

// For LongHead and a colour "red" this gives "long/noteskin-light-long-red_head.png".
std::string note(NotePart part, std::string_view color) {
    const Pattern& pattern = kNoteParts[static_cast<size_t>(part)];
    return std::string(pattern.beforeColor).append(color).append(pattern.afterColor);
}

std::string judgement(RESULT_TYPE result) { return kJudgements[result]; }

// Any result other than a perfect gets the great's picture, so callers have to sort out good and
// miss beforehand.
std::string cornerExplosion(RESULT_TYPE result, bool gold) {
    if (result == RESULT_PERFECT) return gold ? "note_gold_explosion_perf.png" : "expl-default-perfect.png";
    return gold ? "note_gold_explosion_great.png" : "expl-default-great.png";
}

std::string centreExplosion(RESULT_TYPE result, bool gold) {
    if (result == RESULT_PERFECT) return gold ? "circle_gold_explosion_perf.png" : "circlenote_new_fx_sheet_perf.png";
    return gold ? "circle_gold_explosion_great.png" : "circlenote_new_fx_sheet_great.png";
}

std::vector<std::string> preloaded(bool gold) {
    std::vector<std::string> files;
    // Runs over the table rather than over named parts, so a part added to both enum and table is
    // preloaded too.
    for (size_t part = 0; part < kNoteParts.size(); ++part) {
        for (const std::string_view color : field::kNoteColors) files.push_back(note(NotePart(part), color));
    }
    // Only one set of explosions is listed; `gold` must be the same value that the play later asks
    // for.
    files.insert(files.end(),
                 {cornerExplosion(RESULT_PERFECT, gold), cornerExplosion(RESULT_GREAT, gold), kLaneGlow,
                  "judgetext.png", judgement(RESULT_MISS), judgement(RESULT_PERFECT), judgement(RESULT_GREAT),
                  judgement(RESULT_GOOD), kComboDigits, kLaneTouch, centreExplosion(RESULT_PERFECT, gold),
                  centreExplosion(RESULT_GREAT, gold), kFingerHeld, kFingerLifted, kCentreGuide, kFast, kSlow});
    return files;
}

}  // namespace orbit::pictures
