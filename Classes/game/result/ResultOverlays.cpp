// What is announced over the result: a first clear, then a change of tier. A touch closes each once it has opened.

#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "game/result/ResultAllScene.h"
#include "repository/InfoRepository.h"
#include "repository/Tiers.h"

namespace orbit {
namespace {

constexpr auto kFirstClearFile = "first_exc.csb";
// The two values are not weighed against each other: the first clear is a child of the scene, the
// change of tier a child of `m_root`.
constexpr int kFirstClearZ = 100, kRankUpZ = 10000000;
constexpr FrameRange kOverlayOpening{0, 150}, kFirstClearLoop{150, 450, true};
// Matches the opening's 150 frames at 60 a second. Until it has passed, touches do not close the
// overlay.
constexpr float kOverlayOpeningSeconds = 2.5f;
constexpr int kPromotedText = 285, kDemotedText = 286, kPromptText = 4161, kFirstClearText = 4162;

}  // namespace

Node* CResultAllScene::openOverlay(Node& parent, const std::string& file, const std::string& name, int z) {
    Node* overlay = addPopup(parent, file, name, z);
    setCaptions(overlay, {{"prompt", kPromptText}, {"note", kFirstClearText}});
    playFrames(overlay, file, kOverlayOpening);
    // The veil keeps touches from the buttons that it hides, and so from the scene's listener too.
    onTouch(overlay, "veil", [this](Widget*, TouchEvent event) {
        // Only the start of a touch counts, so the release of the touch that closed one overlay
        // does not close the next.
        if (event == TouchEvent::Began) dismissOverlay();
    });
    return overlay;
}

// Closes whichever overlay is open, and a first clear then leads on to the tier. The tier's
// overlay is handled first: the other way round, the one that `showRankup` has just opened would
// be removed in the same call. `std::exchange` clears each member, so that none keeps pointing to
// a removed node.
void CResultAllScene::dismissOverlay() {
    if (!m_dismissable) return;
    if (m_rankUpNode) std::exchange(m_rankUpNode, nullptr)->removeFromParent();
    if (!m_firstClearNode) return;
    std::exchange(m_firstClearNode, nullptr)->removeFromParent();
    showRankup();
}

// Compares the user's `first_rp` with the snapshot: from 1000 to 1200 is a promotion and loads the
// layout named after the tier of 1200. Equal values open nothing.
void CResultAllScene::showRankup() {
    m_dismissable = false;
    const int before = CGameOption::getInstance()->firstRpSnapshot;
    const int now = repository().GetUserInfo().first_rp;
    if (now == before) return;

    const bool promoted = now > before;
    const std::string file = (promoted ? "01_promote/" : "02_demote/") + tierOf(now).name + ".csb";
    m_rankUpNode = openOverlay(*m_root, file, "RankUp", kRankUpZ);
    setCaptions(m_rankUpNode, {{"Text_1", promoted ? kPromotedText : kDemotedText}});
    after(kOverlayOpeningSeconds, [this] { RankUpAnimationEnd(); });
}

void CResultAllScene::FirstExc() {
    m_dismissable = false;
    m_firstClearNode = openOverlay(*this, kFirstClearFile, "FirstExc", kFirstClearZ);
    after(kOverlayOpeningSeconds, [this] { runFirstExcellentLoop(); });
}

// The node is still there when the timer fires, because `m_dismissable` stays false until the line
// after the loop has started.
void CResultAllScene::runFirstExcellentLoop() {
    playFrames(m_firstClearNode, kFirstClearFile, kFirstClearLoop);
    m_dismissable = true;
}

}  // namespace orbit
