// The ways out other than a play, and the tutorials of a first visit.

#include <algorithm>

#include "foundation/TouchFilter.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "selectmusic/SelectMusicCommon.h"
#include "storyviewer/Tutorial.h"
#include "template/Routes.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr auto kQuitLayout = "quit_popup.csb";
constexpr int kNoText = 42;

}  // namespace

// The popups of this screen all stand at one depth, and a tutorial above them; under any of them the back key waits.
bool CSelectMusicScene::hasPopup() const {
    const std::vector<Node*> children = this->children();
    // Popups are known by their depth, not by name, so a new one at kPopupZ, like the daily
    // check-in, holds the back key without being listed here. Any other child placed at that depth
    // would hold it too.
    return findChild(kTutorialName) ||
           std::ranges::any_of(children, [](const Node* child) { return child->zOrder() == kPopupZ; });
}

void CSelectMusicScene::onKeyReleased(Key key) {
    if (key == Key::Back && !m_bLaunching && !hasPopup()) showQuitPopup();
}

void CSelectMusicScene::showQuitPopup() {
    // The answers find the popup by this name, so there must not be two.
    if (findChild("QuitPopup")) return;
    Node* popup = addPopup(*this, kQuitLayout, "QuitPopup");
    setCaptions(popup, {{"quit_header_text", 218}, {"quit_main_text_01", 219}});
    setUpPopupButton(nodeAt(popup, "Button_ok"), "yes_animation/yes_text", kYesText, kYesEffect,
                     std::bind_front(&CSelectMusicScene::OnQuitOkButton, this));
    setUpPopupButton(nodeAt(popup, "Button_cancel"), "no_animation/no_text", kNoText, kNoEffect,
                     std::bind_front(&CSelectMusicScene::OnQuitCancelButton, this));
    playFrames(popup, kQuitLayout, kOpening);
}

void CSelectMusicScene::OnQuitOkButton(Widget* sender, TouchEvent event) {
    if (!isPopupAnswer(sender, event, kYesEffect)) return;
    closePopup(findChild("QuitPopup"), kQuitLayout, kGoneAtOnce);
    // The popup goes after 0.016 seconds and the game ends at 0.16, so the popup has closed before
    // then.
    later(kGoneSoon, &CSelectMusicScene::QuitService);
}

void CSelectMusicScene::OnQuitCancelButton(Widget* sender, TouchEvent event) {
    if (isPopupAnswer(sender, event, kNoEffect)) closePopup(findChild("QuitPopup"), kQuitLayout, kGoneAtOnce);
}

void CSelectMusicScene::QuitService() { Director::get().end(); }

void CSelectMusicScene::OnDashboard(Widget* sender, TouchEvent event) {
    Node* look = nodeAt(sender, "dashboard_button_anim");
    if (event == TouchEvent::Began) pressButtonAnimation(kDashboardButtonLayout, look);
    if (event == TouchEvent::Cancelled) cancelButtonAnimation(kDashboardButtonLayout, look);
    // Only a release goes on from here; a press or a cancelled touch just changes the look.
    if (event != TouchEvent::Ended) return;
    options().playSound(Sound::MainButton);
    stopMusic();
    activeButtonAnimation(kDashboardButtonLayout, look);
    // The wait lets the activated look play before the scene changes. The button is disabled
    // meanwhile, so that a second tap cannot schedule another change.
    later(kButtonSeconds, &CSelectMusicScene::goDashboard);
    sender->setEnabled(false);
    m_touchFilter->enableTouch(false);
}

void CSelectMusicScene::goDashboard() {
    dropListeners();
    Scene* dashboard = routes::makeDashboardScene();
    // If no dashboard could be made, a fresh music selection takes over, because this scene has
    // dropped its listeners and turned its touches off.
    Director::get().replaceScene(dashboard ? dashboard : make<CSelectMusicScene>());
}

void CSelectMusicScene::startOver(const std::string& message) {
    // When several failures arrive together, the first starts the change and the later ones stop
    // here, so there is one restart and one message.
    if (Director::get().isChangingScene()) return;
    stopAllActions();
    // A single play has no match to call off.
    if (!m_bSinglePlay) network().sendGameMatingCancel();
    Director::get().replaceScene(make<CSelectMusicScene>());
    showMessageBox(message, "Error");
}

void CSelectMusicScene::ShowDailyCheckIn() {
    if (findChild("DailyCheck")) return;
    // It centres its own panel.
    addChild(routes::makeDailyCheckin(), kPopupZ, "DailyCheck");
}

void CSelectMusicScene::endTutorial() {
    // The finished tutorial is forgotten before the next one opens, so the member does not go on
    // pointing to it.
    m_pTutorial = nullptr;
    openTutorial(*this, "musicSelect");
}

}  // namespace orbit
