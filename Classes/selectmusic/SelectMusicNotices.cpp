// The notice panel, and the ticker of push messages.

#include "foundation/NoticePages.h"
#include "platform/core/Browser.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr int kNoticePanelZ = 2, kPagesZ = 100, kTickerZ = 14;
constexpr int kWelcomeText = 5101;
constexpr Vec2 kTickerPosition{1136, 570};
// The whole run includes both fades: 1 second in, 13 seconds shown and 1 second out.
constexpr float kTickerSeconds = 15, kTickerFade = 1;

// The pages take the size, anchor and position of the placeholder from the layout, so the layout
// file decides where they sit.
PageView* makePagesFor(const Node& place) {
    PageView* pages = makeNoticePages(NoticeTarget::MusicSelection, place.size());
    pages->setAnchor(place.anchor());
    pages->setPosition(place.position());
    for (const Node* page : pages->children()) {
        for (Node* picture : page->children()) picture->runAction(fadeInAfter(0.4f));
    }
    return pages;
}

}  // namespace

void CSelectMusicScene::buildNoticePanel() {
    Node* panel = scrollView()->addChild(loadLayout("EventNoticeNode.csb"), kNoticePanelZ, "NoticeInfoNode");
    // Without the panel the song panel stays as it is, since the code that hides it comes after
    // this.
    if (!panel) return;
    panel->setPosition(kPanelPosition);
    panel->runAction(fadeInAfter(0.4f));
    // The song panel waits beneath until a song is chosen, so that the two never show through each other as they fade.
    if (Node* songs = songPanel()) {
        songs->stopAllActions();
        songs->setVisible(false);
    }
    setCaptions(panel, {{"welcome_text", kWelcomeText}});
    onTouch(panel, "button_twitter", this, &CSelectMusicScene::goTwitter);
    if (Node* place = panel->findChild("event_panel")) {
        const Node* pages = panel->addChild(makePagesFor(*place), kPagesZ, "NoticePages");
        // Removed only now, because makePagesFor reads its geometry.
        place->removeFromParent();
        // The emblem stands in for the notices, and would show through them as they fade in.
        const bool noNotices = !pages || pages->children().empty();
        for (const char* name : {"emblem", "name"}) orbit::setVisible(panel, name, noNotices);
    }
    later(0.6f, &CSelectMusicScene::TwitterButtonAnimation);
}

void CSelectMusicScene::goTwitter(Widget*, TouchEvent event) {
    // Opens on release only, so a press that is cancelled or dragged does not leave the game.
    if (event == TouchEvent::Ended) browser::open(settings::get("twitterProfileUrl"));
}

void CSelectMusicScene::TwitterButtonAnimation() {
    playFrames(nodeAt(scrollView(), "NoticeInfoNode/orbitune_twitter_button/staff_button_animation"),
               "orbitune_twitter_button.csb", FrameRange{}.looped());
}

// Shows one waiting message and, when its banner has faded, goes on to the next through
// OnDelAchieved. The chain ends when no message is waiting.
void CSelectMusicScene::showNextPushText() {
    const std::optional<std::string> message = repository().TakePushText();
    if (!message) return;
    Node* ticker = addChild(loadLayout("achieve_notice.csb"), kTickerZ, "AchieveNotice");
    Node* text = nodeAt(ticker, "notice_panel/Text_1");
    if (!text) return;
    Node* banner = text->parent();
    ticker->setPosition(kTickerPosition);
    text->setText(*message);
    text->setX(banner->size().width);
    // Crosses the banner from right to left at an even pace: with a banner 600 wide and a text 200
    // wide, x runs from 600 to -800 in 15 seconds.
    text->runAction(act::moveTo(kTickerSeconds, {-banner->size().width - text->size().width, text->position().y}));

    const Action showing = act::sequence(
        {act::fadeIn(kTickerFade), act::delay(kTickerSeconds - 2 * kTickerFade), act::fadeOut(kTickerFade)});
    // Both text and banner start invisible, so neither flashes up before its fade begins.
    text->setOpacity(0);
    text->runAction(showing);
    banner->setOpacity(0);
    // Only the banner's sequence carries the call, so the ticker moves on once per message
    // although two nodes fade.
    banner->runAction(act::sequence({showing, act::call([this] { OnDelAchieved(); })}));
}

void CSelectMusicScene::OnDelAchieved() {
    // The old ticker goes before the next is added, as both bear the same name and are looked up
    // by it.
    removeChild("AchieveNotice");
    showNextPushText();
}

// The arguments are not used. A message on show is cut short and the next waiting one takes its
// place.
void CSelectMusicScene::OnUserChartsFirstExc(int, std::string, int) { OnDelAchieved(); }

}  // namespace orbit
