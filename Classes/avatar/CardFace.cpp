/*
 * Dresses a card face from its finish: grade and plus become name endings, and these pick the
 * frame, the grade tag and the hologram to show. The character's name and picture are then filled
 * in.
 */
#include "avatar/CardFace.h"

#include "foundation/Screen.h"

namespace orbit {
namespace {

constexpr std::array kGradeNames{"basic", "bronze", "silver", "gold"};
// An index into kGradeNames, so 2 is silver: a bronze card with the plus flag still reads
// "bronze".
constexpr int kLowestPlusGrade = 2;

constexpr std::array kFrames{"frame_basic", "frame_bronze", "frame_silver", "frame_gold"};
constexpr std::array kHolograms{"hologram_silver", "hologram_gold"};
constexpr std::array kTags{"frame_text_bronze", "frame_text_silver", "frame_text_silverplus", "frame_text_gold",
                           "frame_text_goldplus"};

void showFinish(Node* face, CardFinish finish) {
    const std::string grade = gradeMark(finish.grade, false);
    std::string tag = gradeMark(finish.grade, finish.plus);
    // The tag nodes are named without the underscore: grade 2 with plus gives "silver_plus", which
    // must become "silverplus" to match "frame_text_silverplus".
    std::erase(tag, '_');
    showOnly(nodeAt(face, "frame"), kFrames, "frame_" + grade);
    showOnly(nodeAt(face, "frame_text"), kTags, "frame_text_" + tag);
    showOnly(face, kHolograms, finish.hologram ? "hologram_" + grade : "");
}

}  // namespace

std::string gradeMark(int grade, bool plus) {
    // The test guards the array access below against grades outside 0 to 3.
    if (grade < 0 || grade >= std::ssize(kGradeNames)) return {};
    return std::string(kGradeNames[grade]) + (plus && grade >= kLowestPlusGrade ? "_plus" : "");
}

Sprite* showCardFace(Node* face, const std::string& pictureFile, const std::string& name, CardFinish finish) {
    showFinish(face, finish);
    setText(face, "character_name", name);
    Node* holder = nodeAt(face, "character_node");
    if (!holder) return nullptr;
    // Faces can be filled again, and pictures would pile up without this.
    holder->removeAllChildren();
    return holder->addChild(make<Sprite>(pictureFile), 0, "picture");
}

}  // namespace orbit
