/*
 * Works out a card's experience limit, synthesis partners and price, name and avatar. It keeps no
 * state: the figures come from the card and from lookups by its avatar_idx, so they follow the
 * repository's present data.
 */
#include "avatar/CardRules.h"

#include <array>

#include "foundation/AvatarDB.h"
#include "repository/InfoRepository.h"
#include "repository/Numbers.h"

namespace orbit {
namespace {

constexpr int kTopGrade = 3;
/// By the grade that goes in; each is named for the grade that comes out.
constexpr std::array<const char*, kTopGrade> kCostKeys{"synthesiscost_bronze", "synthesiscost_silver",
                                                       "synthesiscost_gold"};

}  // namespace

int experienceCeiling(const sAvatarInven& card) {
    const sAvatar avatar = repository().GetAvatar(card.avatar_idx);
    // A max_exp of 100 and an add_exp of 50 give grade 2 a ceiling of 200. The product is formed
    // in double, so it cannot overflow an int.
    return truncateToInt(avatar.max_exp + static_cast<double>(avatar.add_exp) * card.grade);
}

bool isFull(const sAvatarInven& card) { return card.invenExp >= experienceCeiling(card); }

float experiencePercent(const sAvatarInven& card) {
    const int ceiling = experienceCeiling(card);
    // 150 of 200 gives 75. Experience above the ceiling gives more than 100, as nothing is capped
    // here.
    return ceiling == 0 ? 0 : static_cast<float>(card.invenExp) / static_cast<float>(ceiling) * 100;
}

bool isMaterialFor(const sAvatarInven& base, const sAvatarInven& card) {
    // Comparing idx keeps a card from being its own material. Only the material is tested for
    // being full, not the base.
    return card.avatar_idx == base.avatar_idx && card.grade == base.grade && card.idx != base.idx && isFull(card);
}

int synthesisCost(const sAvatarInven& base) {
    // Grade 0 pays the first key, the price of becoming bronze. Grade 3 has no key, so the range
    // test also protects the array.
    return base.grade >= 0 && base.grade < kTopGrade ? repository().GetConfigInt(kCostKeys[base.grade]) : 0;
}

std::string avatarName(const sAvatarInven& card) {
    return repository().getLanguageAvatarID(repository().GetAvatar(card.avatar_idx).name_idx);
}

AvatarUnit avatarOf(const sAvatarInven& card) {
    AvatarUnit unit = CAvatarDB::getInstance()->getAvatar(card.avatar_idx);
    unit.avatarId = card.avatar_idx;
    // The tier is replaced only for grades 0 to 3.
    if (card.grade >= 0 && card.grade <= kTopGrade) unit.tier = card.grade * AvatarUnit::kTierPerGrade;
    return unit;
}

}  // namespace orbit
