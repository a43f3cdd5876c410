/*
 * Numbers are shown as rows of digit sprites that are built once and then repainted in place. The
 * Make functions add the pictures under fixed tags, and the show and update functions find them
 * again by those tags, so a row has to be built first and with the same base tag. A digit that is
 * not found is skipped. The text helpers at the end share only the truncation: they cut a value
 * down and never round it up.
 */
#include "game/Hud.h"

#include "foundation/Screen.h"
#include "platform/core/Format.h"
#include "platform/scene/Sprite.h"
#include "repository/Numbers.h"

namespace orbit::hud {
namespace {

constexpr auto kSmallDigits = "play-pane-num-small-";
constexpr auto kMediumDigits = "play-pane-num-med-";
constexpr int kCounterDigits = 4;
constexpr float kSmallPitch = 9, kLargePitch = 20;
// Continues the spacing of the counter tags. A counter uses its base + 1 to + 4 and the score
// 10041 to 10045, so the rows could share a parent without a clash.
constexpr int kScoreBaseTag = 10040;
constexpr int kTenthsTag = 1, kUnitsTag = 2, kTensTag = 3, kHundredsTag = 4;
constexpr int kLit = 255, kDimmed = 128;

std::string digitPicture(const char* set, unsigned digit) { return set + std::to_string(digit) + ".png"; }

// A picture added without a tag, such as the dot or the percent sign, is never looked up again and
// stays as it is.
void addPicture(Node& row, const std::string& file, float x, int tag = Node::kNoTag, int opacity = kLit) {
    Sprite* picture = row.addChild(make<Sprite>(file), 0, tag);
    if (!picture) return;
    picture->setAnchor({});
    picture->setX(x);
    picture->setOpacity(opacity);
}

// Tags and positions both run from the ones leftwards: with pitch 9 and the ones at 0, the four
// digits stand at 0, -9, -18 and -27.
void addZeros(Node& row, const char* set, int count, int baseTag, float onesX, float pitch) {
    for (int i = 0; i < count; ++i) {
        addPicture(row, digitPicture(set, 0), onesX - i * pitch, baseTag + i + 1, i == 0 ? kLit : kDimmed);
    }
}

/// Shows the last digit of `value`.
void setDigit(Node& row, int tag, const char* set, unsigned value, int opacity) {
    Node* digit = row.findChild(tag);
    if (!digit) return;
    digit->setImage(digitPicture(set, value % 10));
    digit->setOpacity(opacity);
}

/// Leading zeros are dimmed.
void setDigits(Node& row, const char* set, int count, int baseTag, int number) {
    // Clamped before it becomes unsigned, since a negative number would otherwise wrap to a huge
    // one.
    unsigned rest = std::max(number, 0);
    // 305 in four digits gives 5, 0 and 3 lit and a dimmed 0 in front: the inner zero stays lit
    // because `rest` is still 30 there. `!i` keeps the ones lit for a value of 0. Digits beyond
    // `count` are dropped, so 12345 shows as 2345.
    for (int i = 0; i < count; ++i, rest /= 10) setDigit(row, baseTag + i + 1, set, rest, rest || !i ? kLit : kDimmed);
}

}  // namespace

void MakeScoreNode(Node* node, int baseTag) {
    if (!node) return;
    addZeros(*node, kSmallDigits, kCounterDigits, baseTag, 0, kSmallPitch);
    node->setSize({36, 12});
    node->setAnchor({0, 0.5f});
}

void MakeScoreNodeLarge(Node* node) {
    if (!node) return;
    addZeros(*node, kLargeDigits, kScoreDigits, kScoreBaseTag, 90, kLargePitch);
    node->setSize({100, 28});
    node->setAnchor({1, 0.5f});
}

void MakeRateNode(Node* node) {
    if (!node) return;
    addPicture(*node, "play-pane-num-med-percent.png", 102);
    addPicture(*node, digitPicture(kMediumDigits, 0), 86, kTenthsTag);
    addPicture(*node, "play-pane-num-large-dot.png", 80);
    addPicture(*node, digitPicture(kLargeDigits, 0), 60, kUnitsTag);
    // The tens and hundreds start invisible, so a new row reads 0.0%.
    addPicture(*node, digitPicture(kLargeDigits, 0), 40, kTensTag, 0);
    addPicture(*node, digitPicture(kLargeDigits, 0), 20, kHundredsTag, 0);
    node->setSize({107, 23});
    node->setAnchor({1, 0.5f});
}

void updateSmallScore(Node* node, int count, int baseTag) {
    if (node) setDigits(*node, kSmallDigits, kCounterDigits, baseTag, count);
}

void showScore(Node* node, int score) {
    if (!node) return;
    setDigits(*node, kLargeDigits, kScoreDigits, kScoreBaseTag, score);
    for (int i = 0; i < kScoreDigits; ++i) {
        // Counted back from the row's present width: a width of 100 puts the digits at 100, 80,
        // 60, 40 and 20.
        if (Node* digit = node->findChild(kScoreBaseTag + i + 1)) digit->setX(node->size().width - i * kLargePitch);
    }
}

void showRate(Node* node, float percent) {
    if (!node) return;
    // One whole number of tenths feeds all four digits. 98.76 becomes 987: 7 after the dot, 8
    // units, 9 tens, and the hundreds hidden. For 9.8 the tens show a dimmed 0, and only from 100
    // does the hundreds digit appear.
    const unsigned tenths = std::max(truncateToInt(percent * 10), 0);
    setDigit(*node, kTenthsTag, kMediumDigits, tenths, kLit);
    setDigit(*node, kUnitsTag, kLargeDigits, tenths / 10, kLit);
    setDigit(*node, kTensTag, kLargeDigits, tenths / 100, tenths >= 100 ? kLit : kDimmed);
    setDigit(*node, kHundredsTag, kLargeDigits, tenths / 1000, tenths >= 1000 ? kLit : 0);
}

std::vector<std::string> digitPictures() {
    std::vector<std::string> files{kBlankDigit};
    for (const char* set : {kSmallDigits, kMediumDigits, kLargeDigits}) {
        for (unsigned digit = 0; digit < 10; ++digit) files.push_back(digitPicture(set, digit));
    }
    return files;
}

void showRateText(Node* panel, float percent) {
    const int tenths = truncateToInt(percent * 10);
    setText(panel, "accur_numb", std::to_string(tenths / 10));
    setText(panel, "accur_numb_0", format(".%d%%", tenths % 10));
}

std::string minutesAndSeconds(float seconds) {
    // Minutes are not wrapped into hours: 3725 seconds give "62:05".
    const int whole = std::max(truncateToInt(seconds), 0);
    return format("%02d:%02d", whole / 60, whole % 60);
}

}  // namespace orbit::hud
