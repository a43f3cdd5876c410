// What a touch and a judgement look and sound like.

#include "audio/PlatformAudio.h"
#include "foundation/FaceSystem.h"
#include "foundation/GameOption.h"
#include "game/GameLayer.h"
#include "game/GameScene.h"
#include "game/Pictures.h"

namespace orbit {
namespace {

// Shows what a touch does: lane glow, finger lights, explosions, judgement labels, timing marks
// and the hit sound. A hit note goes through TouchEffect() for sound and explosion, and through
// addTouchLabel() for its label and combo. Short-lived pictures remove themselves at the end of
// their action, while looping ones stay until they are removed or replaced. The label path also
// does the counting, inside GetTouchLabelFileName(), so it must run once for a note and before the
// combo is drawn.
constexpr int kExplosionZ = 1, kLaneZ = 4, kFlashZ = 7, kMarkZ = 10, kFingerZ = 10, kLabelZ = 100;
// Lane, touch and side numbers are added to the lane, finger, label and combo bases, so a new
// picture finds and replaces the old one in its place.
constexpr int kExplosionTag = 1, kLabelTag = 1100, kComboTag = 1110, kLaneTag = 1120, kFingerTag = 22200;

constexpr float kShortestSoundGap = 0.05f;
constexpr float kLaneFadeIn = 0.05f, kLaneFadeOut = 0.25f;
constexpr float kLabelSeconds = 1, kBlinkSeconds = 0.033f, kMarkSeconds = 0.25f;
constexpr int kFingerOpacity = 128;
constexpr Size kLabelCell{200, 50}, kDigitCell{14, 26};

// In the order of RESULT_TYPE.
constexpr std::array kFaces{kFaceLaugh, kFaceSmile, kFaceNeutral, kFaceAngry};

/// Square cells in rows. Cell 0 is what a picture shows until its animation begins.
struct Sheet {
    float side;
    float pitch;
    int columns;
    int lastCell;
    float secondsPerCell;

    // Cells run along a row first, then down. In kCornerSheet, cell 29 is column 29 % 8 = 5 and
    // row 29 / 8 = 3, so it starts at 1280, 768.
    Rect cell(int index) const {
        return {static_cast<float>(index % columns) * pitch, static_cast<float>(index / columns) * pitch, side, side};
    }
    Action play(int first, int last) const {
        std::vector<Rect> cells;
        for (int index = first; index <= last; ++index) cells.push_back(cell(index));
        return act::animate(std::move(cells), secondsPerCell);
    }
    // Starts at cell 1 by default because cell 0 is already showing. For kCornerSheet that is 29
    // cells of 0.033 s, about 0.96 s, before the sprite goes.
    Action playOnceAndGo(int first = 1) const { return act::sequence({play(first, lastCell), act::removeSelf()}); }
};

constexpr Sheet kCornerSheet{255, 256, 8, 29, 0.033f};
constexpr Sheet kCentreSheet{400, 401, 6, 17, 0.016f};
constexpr Sheet kHeldSheet{128, 128, 5, 23, 0.033f};
constexpr Sheet kLiftedSheet{128, 128, 4, 14, 0.033f};
/// A corner explosion's cells up to this one loop while a long note is held; its end plays on from here.
constexpr int kLastHoldCell = 4;

Sprite* makeLight(const std::string& file, const Sheet& sheet, Vec2 position, Action animation) {
    auto* light = make<Sprite>(file, sheet.cell(0));
    if (!light) return nullptr;
    light->setPosition(position);
    light->setBlend(Blend::Additive);
    light->runAction(std::move(animation));
    return light;
}

// The held and the lifted light share one tag per touch, so the lifted one takes the held one's
// place. The held light loops forever and would not end without this.
void showFinger(Node& layer, int touchId, Sprite* light) {
    layer.removeChild(kFingerTag + touchId);
    if (layer.addChild(light, kFingerZ, kFingerTag + touchId)) light->setOpacity(kFingerOpacity);
}

// Clears the tag first, so a quick second judgement replaces the first instead of covering it.
// Removing the node after a second also ends a label's endless blinking.
void showBriefly(Node& layer, Node* node, int tag) {
    layer.removeChild(tag);
    if (!layer.addChild(node, kLabelZ, tag)) return;
    node->runAction(act::sequence({act::delay(kLabelSeconds), act::removeSelf()}));
}

bool explodes(RESULT_TYPE result) { return result == RESULT_PERFECT || result == RESULT_GREAT; }

}  // namespace

void CGameLayer::LaneTouch(int lane) {
    if (!field::isCornerLine(lane)) return;
    // A glow may still be fading out here, or belong to another finger in this lane. Two glows
    // with one tag would leave UnLaneTouch() finding only one.
    removeChild(kLaneTag + lane);
    Sprite* glow = addChild(make<Sprite>(pictures::kLaneTouch), kLaneZ, kLaneTag + lane);
    if (!glow) return;
    const bool left = field::isLeftLine(lane), bottom = field::isBottomLine(lane);
    glow->setPosition(field::kCentre);
    glow->setFlipX(left);
    glow->setFlipY(bottom);
    // One picture serves all four corners. It is flipped towards its corner and anchored by the
    // edges that meet at the centre, so it spreads outwards from there.
    glow->setAnchor({left ? 1.f : 0.f, bottom ? 1.f : 0.f});
    glow->setOpacity(0);
    glow->runAction(act::fadeIn(kLaneFadeIn));
}

void CGameLayer::UnLaneTouch(int lane) {
    if (Node* glow = field::isCornerLine(lane) ? findChild(kLaneTag + lane) : nullptr) {
        glow->runAction(act::sequence({act::fadeOut(kLaneFadeOut), act::removeSelf()}));
    }
}

void CGameLayer::TouchDownEffect(Vec2 point, int touchId) {
    if (!CGameOption::getInstance()->touchEffect) return;
    const Action loop = act::forever(kHeldSheet.play(1, kHeldSheet.lastCell));
    showFinger(*this, touchId, makeLight(pictures::kFingerHeld, kHeldSheet, point, loop));
}

void CGameLayer::TouchUpEffect(Vec2 point, int touchId) {
    if (!CGameOption::getInstance()->touchEffect) return;
    showFinger(*this, touchId, makeLight(pictures::kFingerLifted, kLiftedSheet, point, kLiftedSheet.playOnceAndGo()));
}

RESULT_TYPE CGameLayer::TouchEffect(NoteData& entry, float offset, bool hold) {
    const RESULT_TYPE result = resultJustice(offset);
    playHitSound();
    if (!explodes(result)) return result;
    // The explosion takes its position from the note's node, so callers must remove the node only
    // afterwards. A held note's explosion is kept in the entry, because it loops until
    // freeHoldSlot() removes it.
    if (findChild(entry.tag) && field::isCornerLine(entry.note.line)) {
        entry.effect = makeExplosion(result, entry.tag, hold, true);
    } else {
        ShowCenterCircleTouchEffect(result);
    }
    return result;
}

// Two sources take turns, so that a hit does not cut the last one short. A chord sounds once.
void CGameLayer::playHitSound() {
    // The exchange stores the time of a silent hit too, so the gap runs from the last hit, heard
    // or not. Hits at 1.00, 1.04 and 1.08 s give one sound, since each is within 0.05 s of the one
    // before.
    if (m_clock <= std::exchange(m_lastHitTime, m_clock) + kShortestSoundGap) return;
    const CGameOption& options = *CGameOption::getInstance();
    const PreloadedSounds& sounds = options.preloaded;
    m_lastHitSource = m_lastHitSource == sounds.firstNoteHit ? sounds.secondNoteHit : sounds.firstNoteHit;
    PlatformAudio& audio = *PlatformAudio::GetPlatformAudio();
    audio.SetSourceVolume(*m_lastHitSource, static_cast<float>(options.volume) / 100);
    audio.PlaySource(*m_lastHitSource);
}

// A loop repeats cells 1 to 4 and ignores "full". Otherwise the explosion plays to the last cell,
// from cell 1 when full, or from cell 4 to carry on from a hold. Returns null when the note's node
// is gone or the result is below great.
Sprite* CGameLayer::makeExplosion(RESULT_TYPE result, int noteTag, bool loop, bool full) {
    const Node* note = findChild(noteTag);
    if (!note || !explodes(result)) return nullptr;
    Action animation =
        loop ? act::forever(kCornerSheet.play(1, kLastHoldCell)) : kCornerSheet.playOnceAndGo(full ? 1 : kLastHoldCell);
    const std::string file = pictures::cornerExplosion(result, m_goldCard);
    return addChild(makeLight(file, kCornerSheet, note->position(), std::move(animation)), kExplosionZ, kExplosionTag);
}

void CGameLayer::ShowCenterCircleTouchEffect(RESULT_TYPE result) {
    if (!explodes(result)) return;
    const std::string file = pictures::centreExplosion(result, m_goldCard);
    addChild(makeLight(file, kCentreSheet, field::kCentre, kCentreSheet.playOnceAndGo()), kExplosionZ, kExplosionTag);
}

void CGameLayer::ShowCenterCircleTouchEffect(const std::string& file) {
    constexpr float kRise = 0.05f, kStay = 0.1f, kFall = 0.3f;
    Sprite* flash = addChild(make<Sprite>(file), kFlashZ);
    if (!flash) return;
    flash->setPosition(field::kCentre);
    flash->setBlend(Blend::Additive);
    flash->setOpacity(0);
    flash->runAction(act::sequence({act::fadeIn(kRise), act::delay(kStay), act::fadeOut(kFall), act::removeSelf()}));
}

bool CGameLayer::addTouchLabel(int line, float offset, bool miss) {
    const int side = field::isLeftLine(line) ? 0 : 1;
    // This must come before GetLabelNum(): making the label counts the result and changes m_combo,
    // which the number then shows. A miss is judged by kNeverHit, whatever offset was passed.
    Sprite* label = GetTouchLabel(line, static_cast<float>(side) * kLabelCell.width, miss ? kNeverHit : offset);
    Node* combo = GetLabelNum(line);
    // After a miss the number is hidden but still added, so that it replaces the old combo on this
    // side.
    combo->setVisible(m_combo > 0);
    showBriefly(*this, combo, kComboTag + side);
    showBriefly(*this, label, kLabelTag + side);
    return false;
}

std::string CGameLayer::GetTouchLabelFileName(float offset) {
    const RESULT_TYPE result = resultJustice(offset);
    // Asking for the file name counts the result, so a second call for the same note would count
    // it twice.
    count(result);
    if (CGameScene* play = scene(); play && !play->isBattle()) play->changeMyCharFace(kFaces[result]);
    return pictures::judgement(result);
}

Sprite* CGameLayer::GetTouchLabel(int line, float column, float offset) {
    constexpr Vec2 kLeftPlace{458, 310}, kRightPlace{678, 310};
    const auto row = [column](float index) {
        return Rect{column, index * kLabelCell.height, kLabelCell.width, kLabelCell.height};
    };
    auto* label = make<Sprite>(GetTouchLabelFileName(offset), row(0));
    if (!label) return nullptr;
    const bool left = field::isLeftLine(line);
    label->setPosition(left ? kLeftPlace : kRightPlace);
    label->setAnchor({left ? 1.f : 0.f, 0});
    label->runAction(act::forever(act::animate({row(0), row(1)}, kBlinkSeconds)));
    return label;
}

Node* CGameLayer::GetLabelNum(int line) const {
    constexpr Vec2 kLeftPlace{438, 325}, kRightPlace{698, 325};
    const std::string digits = std::to_string(m_combo);
    const int length = static_cast<int>(digits.size());
    const bool left = field::isLeftLine(line);

    auto* number = make<Node>();
    number->setPosition(left ? kLeftPlace : kRightPlace);
    number->setAnchor({left ? 1.f : 0.f, 1});
    // The anchor works on this size, so it must span all digits: "120" is 3 * 14 = 42 wide, and on
    // the left side it grows away from the centre.
    number->setSize({length * kDigitCell.width, kDigitCell.height});
    for (int i = 0; i < length; ++i) {
        // '7' gives (7 + 9) % 10 = 6, the seventh cell; '0' gives 9, the last.
        const int cell = (digits[i] - '0' + 9) % 10;  // The strip holds 1 to 9, then 0.
        const Rect rect{cell * kDigitCell.width, 0, kDigitCell.width, kDigitCell.height};
        Sprite* digit = number->addChild(make<Sprite>(pictures::kComboDigits, rect), 0, length - i);
        if (!digit) continue;
        digit->setAnchor({0, 0.5f});
        digit->setX(i * kDigitCell.width);
    }
    return number;
}

void CGameLayer::addTimingSprite(int line, float early) {
    struct Mark {
        const char* name;
        Vec2 position;
    };
    static constexpr std::array kMarks{Mark{"LeftTiming", {448, 380}}, Mark{"LeftTiming", {448, 280}},
                                       Mark{"RightTiming", {688, 380}}, Mark{"RightTiming", {688, 280}},
                                       Mark{"CenterTiming", {568, 460}}};
    if (std::abs(early) < m_windows.perfect) return;
    // Lines beyond the centre lane share its mark. Both left places have one name, as have both
    // right ones, so a new mark also replaces the one in the other corner of its side.
    const Mark& mark = kMarks[std::clamp(line, 0, field::kCentreLane)];
    removeChild(mark.name);
    Sprite* picture = addChild(make<Sprite>(early < 0 ? pictures::kSlow : pictures::kFast), kMarkZ, mark.name);
    if (!picture) return;
    picture->setPosition(mark.position);
    picture->runAction(act::sequence({act::delay(kMarkSeconds), act::fadeOut(kMarkSeconds), act::removeSelf()}));
}

}  // namespace orbit
