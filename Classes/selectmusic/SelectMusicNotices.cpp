// The notice panel, and the ticker of push messages.

#include "platform/core/Browser.h"
#include "platform/core/Files.h"
#include "platform/scene/Sprite.h"
#include "repository/ServerFiles.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr int kNoticeTarget = 1;
constexpr int kNoticePanelZ = 2, kPagesZ = 100, kTickerZ = 14;
constexpr int kWelcomeText = 5101;
constexpr Vec2 kTickerPosition{1136, 570};
constexpr float kTickerSeconds = 15, kTickerFade = 1;

/// Null when the picture was not downloaded.
Panel* makeNoticePage(const sNotice& notice) {
    const auto path = downloadPath(fileNameOfUrl(notice.imageUrl));
    Sprite* picture = path && files::exists(*path) ? make<Sprite>(*path) : nullptr;
    if (!picture) return nullptr;
    auto* page = make<Panel>(picture->size());
    page->addChild(picture)->setAnchor({});
    picture->runAction(fadeInAfter(0.4f));
    return page;
}

PageView* makeNoticePages(const Node& place) {
    auto* pages = make<PageView>(place.size());
    pages->setAnchor(place.anchor());
    pages->setPosition(place.position());
    for (const sNotice& notice : repository().GetNoticeList()) {
        if (notice.target == kNoticeTarget) pages->addChild(makeNoticePage(notice));
    }
    return pages;
}

}  // namespace

void CSelectMusicScene::buildNoticePanel() {
    Node* panel = scrollView()->addChild(loadLayout("EventNoticeNode.csb"), kNoticePanelZ, "NoticeInfoNode");
    if (!panel) return;
    panel->setPosition(kPanelPosition);
    panel->runAction(fadeInAfter(0.4f));
    setCaptions(panel, {{"welcome_text", kWelcomeText}});
    onTouch(panel, "button_twitter", this, &CSelectMusicScene::goTwitter);
    if (Node* place = panel->findChild("event_panel")) {
        panel->addChild(makeNoticePages(*place), kPagesZ, "NoticePages");
        place->removeFromParent();
    }
    later(0.6f, &CSelectMusicScene::TwitterButtonAnimation);
}

void CSelectMusicScene::goTwitter(Widget*, TouchEvent event) {
    if (event == TouchEvent::Ended) browser::open(settings::get("twitterProfileUrl"));
}

void CSelectMusicScene::TwitterButtonAnimation() {
    playFrames(nodeAt(scrollView(), "NoticeInfoNode/orbitune_twitter_button/staff_button_animation"),
               "orbitune_twitter_button.csb", FrameRange{}.looped());
}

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
    text->runAction(act::moveTo(kTickerSeconds, {-banner->size().width - text->size().width, text->position().y}));

    const Action showing = act::sequence(
        {act::fadeIn(kTickerFade), act::delay(kTickerSeconds - 2 * kTickerFade), act::fadeOut(kTickerFade)});
    text->setOpacity(0);
    text->runAction(showing);
    banner->setOpacity(0);
    banner->runAction(act::sequence({showing, act::call([this] { OnDelAchieved(); })}));
}

void CSelectMusicScene::OnDelAchieved() {
    removeChild("AchieveNotice");
    showNextPushText();
}

void CSelectMusicScene::OnUserChartsFirstExc(int, std::string, int) { OnDelAchieved(); }

}  // namespace orbit
