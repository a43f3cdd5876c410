/*
 * Turns a chart's level name into a difficulty and looks up its pictures in one table. The badge
 * and the plate share that path and differ only in the table column they ask for.
 */
#include "foundation/ChartBadges.h"

#include <array>

#include "platform/core/Format.h"
#include "platform/scene/Node.h"
#include "repository/Difficulty.h"
#include "repository/Lookup.h"

namespace orbit {
namespace {

struct Pictures {
    std::string_view difficulty;
    const char* badge;
    const char* plate;
};

// Matched by exact name, so the spelling has to be the one that difficultyName returns.
constexpr std::array kPictures{Pictures{"EASY", "chart-badge-easy.png", "chart-badge-large-01easy.png"},
                               Pictures{"CORE", "chart-badge-core.png", "chart-badge-large-02core.png"},
                               Pictures{"EXTRA", "chart-badge-extra.png", "chart-badge-large-03extra.png"}};

// `kind` is a pointer to a member and selects the column, badge or plate. findBy gives null for a
// difficulty outside the table, and the sprite keeps its picture.
void show(Node* sprite, const std::string& levelname, const char* Pictures::*kind) {
    const Pictures* pictures = findBy(kPictures, &Pictures::difficulty, difficultyName({.levelname = levelname}));
    if (sprite && pictures) sprite->setImage(pictures->*kind);
}

}  // namespace

void showDifficultyBadge(Node* sprite, const std::string& levelname) { show(sprite, levelname, &Pictures::badge); }

void showDifficultyPlate(Node* sprite, const std::string& levelname) { show(sprite, levelname, &Pictures::plate); }

// The level is padded to two digits: 7 gives "chart-badge-large-num-07.png".
void showLevelBadge(Node* sprite, int level) {
    if (sprite) sprite->setImage(format("chart-badge-large-num-%02d.png", level));
}

}  // namespace orbit
