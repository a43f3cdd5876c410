#pragma once

/// What follows from an owned card, the catalogue and the server's prices.

#include "foundation/AvatarUnit.h"
#include "repository/Records.h"

namespace orbit {

int experienceCeiling(const sAvatarInven& card);
bool isFull(const sAvatarInven& card);
/// 0 for a ceiling of 0.
float experiencePercent(const sAvatarInven& card);

bool isMaterialFor(const sAvatarInven& base, const sAvatarInven& card);
/// In Form; 0 for a grade that rises no further.
int synthesisCost(const sAvatarInven& base);

std::string avatarName(const sAvatarInven& card);
/// The card's avatar in the tier of its grade; an unknown grade keeps the catalogue's tier.
AvatarUnit avatarOf(const sAvatarInven& card);

}  // namespace orbit
