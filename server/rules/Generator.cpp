#include "server/rules/Generator.h"

#include <algorithm>
#include <array>

#include "server/Game.h"
#include "server/support/Fields.h"

namespace server {
namespace {

/// Basic, bronze, silver, gold.
constexpr std::array kGradePercents{62, 26, 9, 3};
constexpr int kLowestGradeWithFinish = 2;
constexpr int kPlusPercent = 25;
constexpr int kHologramPercent = 15;

}  // namespace

std::optional<int> drawAvatar(Game& game) {
    const std::vector<Avatar>& avatars = game.content.avatars();
    std::vector<int> weights;
    for (const Avatar& avatar : avatars) weights.push_back(avatar.id == kStarterAvatar ? 0 : avatar.weight);
    if (std::ranges::none_of(weights, [](int weight) { return weight > 0; })) return std::nullopt;
    return avatars[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(game.random)].id;
}

Card mintCard(Game& game, int avatar, int grade) {
    const bool fine = grade >= kLowestGradeWithFinish;
    return {.avatar = avatar,
            .grade = grade,
            .plus = fine && game.chance(kPlusPercent),
            .hologram = fine && game.chance(kHologramPercent)};
}

Card drawCard(Game& game) {
    const std::optional<int> avatar = drawAvatar(game);
    require(avatar.has_value(), "the generator has no avatars");
    const int grade = std::discrete_distribution<int>(kGradePercents.begin(), kGradePercents.end())(game.random);
    return mintCard(game, *avatar, std::min(grade, game.content.avatar(*avatar).topGrade));
}

}  // namespace server
