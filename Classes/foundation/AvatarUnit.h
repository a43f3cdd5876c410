#pragma once

#include <cstdlib>
#include <string>

namespace orbit {

/// One avatar as the screens draw it.
struct AvatarUnit {
    static constexpr int kTierPerGrade = 10;

    int tier = 0;  ///< 0, 10, 20 or 30 for a card of grade 0 to 3
    std::string name;
    std::string id = "0000";
    std::string secondPart = "00";
    std::string thirdPart = "00";
    int weight = 0;    ///< in the generator's draw, in parts of 100000
    int avatarId = 0;  ///< the catalogue's "idx", once the generator's reel has set it
    int serial = 0;    ///< its number in the owned list

    std::string getIndex() const { return id + secondPart + thirdPart; }
    std::string getFileNameLarge() const { return pictureFile("00"); }
    std::string getFileNameSmall() const { return pictureFile("01"); }
    std::string getFileNameProfile() const { return pictureFile("02"); }
    /// Under which CFaceSystem knows its faces.
    int characterId() const { return std::atoi((id + secondPart).c_str()); }

    static bool RankComp(const AvatarUnit& a, const AvatarUnit& b) { return a.tier < b.tier; }
    static bool RankCompReverse(const AvatarUnit& a, const AvatarUnit& b) { return RankComp(b, a); }
    static bool NameComp(const AvatarUnit& a, const AvatarUnit& b) { return a.name < b.name; }
    static bool NameCompReverse(const AvatarUnit& a, const AvatarUnit& b) { return NameComp(b, a); }

private:
    std::string pictureFile(const char* kind) const { return "avatar_res/avatar_" + getIndex() + kind + ".png"; }
};

}  // namespace orbit
