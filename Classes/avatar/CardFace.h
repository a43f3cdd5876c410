#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/scene/Sprite.h"

namespace orbit {

struct CardFinish {
    int grade = 0;
    bool plus = false;
    bool hologram = false;
};

inline constexpr std::array<std::string_view, 6> kGradeMarks{"basic",       "bronze", "silver",
                                                             "silver_plus", "gold",   "gold_plus"};

/// One of kGradeMarks, or empty for an unknown grade. Only silver and gold come as plus.
std::string gradeMark(int grade, bool plus);

/// Fills the parts that the reel's cards and the inventory's have in common, and answers the picture that it made.
Sprite* showCardFace(Node* face, const std::string& pictureFile, const std::string& name, CardFinish finish);

}  // namespace orbit
