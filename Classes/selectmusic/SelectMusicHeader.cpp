// The header's figures and the buttons of the lower panel.

#include "repository/Tiers.h"
#include "selectmusic/SelectMusicCommon.h"

namespace orbit {

using namespace selectmusic;

namespace {

constexpr auto kHeaderLayout = "header_bar.csb";
constexpr int kHeaderZ = 15;
constexpr FrameRange kHeaderEntrance{0, 30}, kHeaderIdle = FrameRange{30, 150}.looped();
// Has to match the length of kHeaderEntrance: showHeaderBar starts the idle loop after this time,
// and a shorter one would cut the entrance off.
constexpr float kEntranceSeconds = 0.5f;

// The five states that every button of the lower panel has.
constexpr FrameRange kIdle = FrameRange{0, 540}.looped(), kPressed = FrameRange{541, 619}.looped();
constexpr FrameRange kActivated{620, 645}, kCancelled{646, 660}, kDisabled{660, 661};

// The loop of the former state must end first, or it would go on setting frames against the new
// one. This stops every other action on the node too. A null node is skipped, so callers can pass
// a lookup unchecked.
void enterState(const std::string& layout, Node* node, FrameRange state) {
    if (!node) return;
    node->stopAllActions();
    playFrames(node, layout, state);
}

}  // namespace

void CSelectMusicScene::buildHeader() {
    Node* header = addChild(loadLayout(kHeaderLayout), kHeaderZ, "HeaderBar");
    // Without the header's layout nothing below is set up, not even the captions and touches of
    // the lower panel.
    if (!header) return;
    orbit::setText(header, "header_node/NickName", repository().GetUserInfo().nick);
    // The figures are filled in now, so the entrance that starts 0.2 seconds later already shows
    // them.
    updateHeaderBar();
    header->after(0.2f, [this] { showHeaderBar(); });

    setCaptions(lowerPanel(), {{"dashboard_button/dashboard_button_anim/face/label", 5102},
                               {"launch_button/launch_button_anim/face/label", 5103},
                               {"chart_unlock/pass_label", 5104},
                               {"chart_unlock/time_disable", 5105},
                               {"DownNode/freeplay_label", 5106}});
    onTouch(lowerPanel(), "dashboard_button", this, &CSelectMusicScene::OnDashboard);
    onTouch(lowerPanel(), "launch_button", this, &CSelectMusicScene::OnLaunchButton);
    // Launching is off until a choice turns it on.
    setLaunchable(false);
}

void CSelectMusicScene::updateHeaderBar() {
    const sUserInfo user = repository().GetUserInfo();
    Node* figures = find("HeaderBar/header_node");
    orbit::setText(figures, "LevelText", std::to_string(std::max(user.rp, 0)));
    orbit::setText(figures, "FormText", std::to_string(user.form));
    orbit::setText(figures, "TicketText", "0");
    orbit::setText(figures, "ZdText", std::to_string(user.zd));
    // The badge goes by first_rp while the number above goes by rp, so the two can stand for
    // different ratings.
    showTier(nodeAt(figures, "Rank_node"), tierOf(user.first_rp).name);
}

void CSelectMusicScene::showHeaderBar() {
    playFrames(findChild("HeaderBar"), kHeaderLayout, kHeaderEntrance);
    orbit::runAction(this, "HeaderBar", act::after(kEntranceSeconds, [this] { showHeaderBarLoop(); }));
    // The buttons wait for the header's entrance, which puts them 0.7 seconds after buildHeader.
    later(kEntranceSeconds, &CSelectMusicScene::showButtons);
}

void CSelectMusicScene::showHeaderBarLoop() {
    enterState(kHeaderLayout, findChild("HeaderBar"), kHeaderIdle);
    updateHeaderBar();
}

// The launch button is left out on purpose, since setLaunchable decides its look; starting it here
// would make a disabled one seem ready.
void CSelectMusicScene::showButtons() {
    const auto part = [this](const char* path) { return nodeAt(lowerPanel(), path); };
    showStartButtonAnimation(kDashboardButtonLayout, part("dashboard_button/dashboard_button_anim"));
    disableButtonAnimation("selectmusic_panelbutton/03_event_button.csb", part("event_button/event_button_anim"));
    disableButtonAnimation("selectmusic_panelbutton/04_linkgroup_button.csb", part("link_button/link_button_anim"));
    disableButtonAnimation("selectmusic_panelbutton/05_rank_button.csb", part("rank_button/rank_button_anim"));
    showStartButtonAnimation("selectmusic_panelbutton/06_chart_service.csb", part("chart_unlock"));
}

void CSelectMusicScene::setLaunchable(bool launchable) {
    setEnabled(uiLayer(), "LaunchButton", launchable);
    setEnabled(lowerPanel(), "launch_button", launchable);
    // Naming the functions this way needs both to be static and to share one signature. The look
    // is set together with the enabling, so a button that cannot launch does not seem active.
    const auto show = launchable ? showStartButtonAnimation : disableButtonAnimation;
    show(kLaunchButtonLayout, nodeAt(lowerPanel(), "launch_button/launch_button_anim"));
}

void CSelectMusicScene::showStartButtonAnimation(const std::string& layout, Node* node) {
    orbit::setVisible(node, "", true);
    enterState(layout, node, kIdle);
}

void CSelectMusicScene::pressButtonAnimation(const std::string& layout, Node* node) {
    enterState(layout, node, kPressed);
}

void CSelectMusicScene::activeButtonAnimation(const std::string& layout, Node* node) {
    enterState(layout, node, kActivated);
}

void CSelectMusicScene::cancelButtonAnimation(const std::string& layout, Node* node) {
    enterState(layout, node, kCancelled);
    // The wait leaves the cancelled look time to play before the idle loop returns. The Ref keeps
    // the node alive until then, even if its panel is removed meanwhile.
    after(0.3f, [layout, held = Ref<Node>(node)] { showStartButtonAnimation(layout, held); });
}

void CSelectMusicScene::disableButtonAnimation(const std::string& layout, Node* node) {
    enterState(layout, node, kDisabled);
}

}  // namespace orbit
