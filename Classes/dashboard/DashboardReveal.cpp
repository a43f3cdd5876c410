// The reveal of an avatar that the generator has given.

#include "avatar/GatchaMain.h"
#include "dashboard/DashboardMain.h"
#include "foundation/AvatarData.h"
#include "foundation/PopupParts.h"
#include "platform/scene/Sprite.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr auto kLayout = "new_avatar.csb", kName = "NewAvatar";
constexpr int kRevealZ = 200;
// The loop starts at frame 60, where the entry ends, so the two join without a jump.
constexpr FrameRange kEntry{0, 60}, kIdleLoop = FrameRange{60, 360}.looped();
// Has to match the time that kEntry takes to play, since a timer and not the animation itself
// starts the loop.
constexpr float kEntrySeconds = 1;
constexpr float kGradeGap = 10, kGradeLift = 2;

// gradeTier is the first tier of each grade: 0 for basic, kTierPerGrade for bronze, twice that for
// silver. The comparison is exact, so a unit shows its grade only at such a tier.
void showGrade(Node* popup, int tier) {
    int gradeTier = 0;
    for (const std::string grade : {"basic", "bronze", "silver", "gold"}) {
        for (const std::string& piece : {"frame_node/" + grade, grade + "_front", grade + "_back"}) {
            setVisible(popup, piece, tier == gradeTier);
        }
        setVisible(popup, "grade_text/popup_" + grade + "_text", tier == gradeTier);
        setVisible(popup, "grade_text/popup_" + grade + "_plus_text", false);
        gradeTier += AvatarUnit::kTierPerGrade;
    }
}

void showUnit(Node* popup, const AvatarUnit& unit) {
    const int commentId = repository().GetAvatar(unit.avatarId).information_idx;
    setText(popup, "character_comment", repository().getLanguageAvatarID(commentId));
    setText(popup, "avatar_name", unit.name);
    const Node* name = nodeAt(popup, "avatar_name");
    if (Node* grade = nodeAt(popup, "grade_text"); grade && name) {
        // Must follow the setText of the name, whose width it uses: a name at x 100 that is 120
        // wide puts the grade at 230.
        grade->setX(name->position().x + name->size().width + kGradeGap);
    }
    showGrade(popup, unit.tier);
    if (Node* stage = nodeAt(popup, "avatar_node")) {
        // The popup is kept between reveals, so the last avatar's picture has to go first.
        stage->removeAllChildren();
        stage->addChild(make<Sprite>(unit.getFileNameLarge()));
    }
}

}  // namespace

Node* CDashboardMain::revealPopup() {
    if (Node* kept = findChild(kName)) return kept;
    Node* popup = addChild(loadLayout(kLayout), kRevealZ, kName);
    setCaptions(popup, {{"newavatar_header_text", 110}, {"note", 7110}, {"button_ok", kOkText}});
    if (auto* ok = nodeAt<Widget>(popup, "button_ok")) ok->onClick([this](Widget*) { newAvatarOk(); });
    // Done only when the popup is built; on each reveal it would push the text up by another 2.
    if (Node* grade = nodeAt(popup, "grade_text")) grade->setY(grade->position().y + kGradeLift);
    return popup;
}

void CDashboardMain::showNewAvatar(AvatarUnit unit) {
    if (Node* popup = revealPopup(); playFrames(popup, kLayout, kEntry)) {
        popup->setVisible(true);
        showUnit(popup, unit);
        after(kEntrySeconds, [this] { runAvatarAnimation(); });
    }
    // Outside the condition, so the avatar is recorded even when the animation cannot play and no
    // popup appears.
    CAvatarData::getInstance()->addAvatar(unit, true);
}

void CDashboardMain::runAvatarAnimation() { playFrames(findChild(kName), kLayout, kIdleLoop); }

void CDashboardMain::newAvatarOk() {
    if (Node* popup = findChild(kName)) {
        popup->stopAllActions();
        popup->setVisible(false);
    }
    endGatcha();
    if (!tabBar()) return;
    // A board that is still visible would make switchTo() refuse. With the pointer cleared,
    // showGenerator() has getGen() build a new, hidden board and opens that.
    if (Node* used = std::exchange(m_generator, nullptr)) used->removeFromParent();
    showGenerator(nodeAt<Widget>(tabBar(), "Button_generator"), TouchEvent::Ended);
}

}  // namespace orbit
