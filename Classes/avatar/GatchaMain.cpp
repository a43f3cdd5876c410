// The screen, its launch and the purchase of a generation.

#include "avatar/GatchaMain.h"

#include "foundation/AvatarDB.h"
#include "foundation/DashboardHost.h"
#include "foundation/GameOption.h"
#include "foundation/NoticePages.h"
#include "network/NetworkManager.h"
#include "platform/core/Format.h"
#include "repository/InfoRepository.h"
#include "storyviewer/Tutorial.h"

namespace orbit {
namespace {

// Each name here serves both to find the button in the layout and to hook up its touches.
constexpr PopupButton kLaunchButton{"button_gacha_launch", "", "launch_button_fx.csb"};
constexpr PopupButton kGenerateButton{"button_gacha_generate", "", "spindex_popup/generate_button_fx.csb"};

constexpr auto kEventPages = "main_event_node";
constexpr int kEventPagesZ = 100;

constexpr auto kTransitionLayout = "spindex_trans.csb";
constexpr FrameRange kTransition{0, 180};
constexpr float kCardsShowAfter = 1.25f, kTransitionSeconds = 3;

constexpr int kPreloadedAvatars = 10;
/// A generation is free until the player owns more cards than this.
constexpr size_t kFreeUpTo = 1;

}  // namespace

// Only starts the per-frame update; the layout and the reel are built by reset().
bool CGatchaMain::init() {
    scheduleUpdate();
    return true;
}

void CGatchaMain::update(float dt) {
    // The two flags decide what a frame does; with both down, as after reset(), it does nothing.
    if (m_rolling) roll(dt);
    if (m_rouletteRunning) selectOne(dt);
}

void CGatchaMain::later(float seconds, void (CGatchaMain::*step)()) { after(seconds, std::bind_front(step, this)); }

Node* CGatchaMain::lineNode(int line) const { return nodeAt(stage(), format("avatar_node_%d", line)); }

void CGatchaMain::showScript(const std::string& stem) {
    // The dashboard is known here only by its host interface, so the cast fetches the scene node
    // behind it. Without a dashboard, or if it is no node, no script opens.
    if (auto* scene = dynamic_cast<Node*>(dashboardOf(*this))) openTutorial(*scene, stem);
}

void CGatchaMain::updateHeader() {
    if (DashboardHost* dashboard = dashboardOf(*this)) dashboard->updateHeaderbar();
}

// --- The screen

void CGatchaMain::reset() {
    stopAllActions();
    m_rolling = m_rouletteRunning = m_stopRequested = m_revealDue = false;
    m_cardIndex = 0;
    m_reelStartX = m_reelEndX = m_timer = m_hopInterval = 0;
    // These cards hang in the layout that is about to be removed, so the pointers must not outlive
    // it.
    m_lineCards = {};
    m_cards = {};

    removeAllChildren();
    m_root = addChild(loadLayout(kGeneratorLayout));
    setGeneratorCaptions(stage(), "purchase_text");
    onTouch(stage(), kLaunchButton.name, this, &CGatchaMain::buttonLaunch);
    setEnabled(stage(), kLaunchButton.name, true);
    orbit::setVisible(stage(), kLaunchButton.name, true);
    onTouch(stage(), kGenerateButton.name, this, &CGatchaMain::buttonGenerate);
    // Stays hidden until setGatchaImages shows it at the end of the launch.
    orbit::setVisible(stage(), kGenerateButton.name, false);

    // Must follow the loading of the layout, since the places and line positions are read from its
    // nodes.
    buildReel();
    if (Node* lines = nodeAt(stage(), "lines")) {
        playFrames(lines->addChild(loadLayout("line_flow.csb")), "line_flow.csb", FrameRange{}.looped());
    }
    bindChoiceButtons();
    addEventPages();
    preloadPictures();
}

void CGatchaMain::buildReel() {
    const auto positionOf = [](const Node* node) { return node ? node->position() : Vec2{}; };
    for (int place = 0; place < kPickPlaces; ++place) {
        // The bin nodes are numbered from 1, so place 0 is "avatar_bin_node_1"; the line nodes
        // below count from 0. A missing node counts as standing at the origin.
        m_cardPlaces[place] = positionOf(nodeAt(stage(), format("avatar_bin_node_%d", place + 1)));
    }
    for (int line = 0; line < kLines; ++line) m_lineStarts[line] = positionOf(lineNode(line));
    // The reel starts at the x of the last line and ends at that of the first. Both must be set
    // before addLineCard runs, which hands them to each card.
    m_reelEndX = m_lineStarts.front().x;
    m_reelStartX = m_lineStarts.back().x;
    for (int line = 0; line < kLines; ++line) addLineCard(line, {});
}

void CGatchaMain::addLineCard(int line, const std::vector<sAvatarInven>& candidates) {
    Node* holder = lineNode(line);
    if (!holder) return;
    // Keeps one card to a line when a line is filled again.
    holder->removeAllChildren();
    CMovingNode* card = m_lineCards[line] = holder->addChild(make<CMovingNode>(candidates), 0, "card");
    card->setStartEnd(m_reelStartX, m_reelEndX);
    card->setIcon();
}

void CGatchaMain::addEventPages() {
    // The new pages take over the placeholder's name, depth aside, so goLaunch can hide them by
    // it.
    Node* placeholder = nodeAt(m_root, kEventPages);
    if (!placeholder) return;
    placeholder->removeFromParent();
    m_root->addChild(makeNoticePages(NoticeTarget::Generator), kEventPagesZ, kEventPages)
        ->setPosition(placeholder->position());
}

// Held in hidden sprites, so that the reel does not stumble over a picture that has to be read first.
void CGatchaMain::preloadPictures() {
    const auto hold = [this](const std::string& file) {
        if (Sprite* picture = addChild(make<Sprite>(file))) picture->setVisible(false);
    };
    // Covers ids 1 to 10; a later picture is not held in advance by this loop.
    for (int id = 1; id <= kPreloadedAvatars; ++id) hold(AvatarUnit{.id = CAvatarDB::idText(id)}.getFileNameSmall());
    hold("avatar_res/avatar_0001010001.png");
}

// --- The launch

void CGatchaMain::buttonLaunch(Widget* sender, TouchEvent event) {
    if (!kLaunchButton.answer(sender, event)) return;
    // A second touch would schedule a second launch, so the button goes off at once and stays so
    // until reset().
    setEnabled(stage(), kLaunchButton.name, false);
    later(kAfterEffect, &CGatchaMain::goLaunch);
    showScript("spindex");
}

void CGatchaMain::goLaunch() {
    if (Node* container = nodeAt(stage(), "spindex_trans")) {
        // Kept in a member so that setGatchaImages can stop and hide it later.
        m_transition = container->addChild(loadLayout(kTransitionLayout));
        container->setVisible(true);
        playFrames(m_transition, kTransitionLayout, kTransition);
    }
    orbit::setVisible(stage(), kLaunchButton.name, false);
    orbit::setVisible(m_root, kEventPages, false);
    CGameOption::getInstance()->playSound(Sound::Entrance);
    // Both delays count from here: the reel cards appear after 1.25 seconds, while the transition
    // is still up, and it makes way for the generate button after 3.
    later(kCardsShowAfter, &CGatchaMain::showCards);
    later(kTransitionSeconds, &CGatchaMain::setGatchaImages);
}

void CGatchaMain::showCards() {
    for (int line = 0; line < kLines; ++line) orbit::setVisible(lineNode(line), "", true);
}

void CGatchaMain::setGatchaImages() {
    // There is no transition to end if the layout had no container for it.
    if (m_transition) {
        m_transition->stopAllActions();
        m_transition->setVisible(false);
    }
    orbit::setVisible(stage(), kGenerateButton.name, true);
}

// --- The purchase

Node* CGatchaMain::openPurchasePopup(const std::string& name) {
    Node* host = dashboardLayoutOf(*this);
    // Without a dashboard there is nowhere to put the popup, and the caller gets null.
    if (!host) return nullptr;
    // A popup of that name from an earlier round would otherwise stay beneath the new one.
    host->removeChild(name);
    Node* popup = addPurchasePopup(*host, name);
    playFrames(popup, kPurchaseLayout, kOpening);
    return popup;
}

void CGatchaMain::enablePopupButtons(Node* popup, bool enabled) {
    setEnabled(popup, kBuyButton.name, enabled);
    setEnabled(popup, kDeclineButton.name, enabled);
}

void CGatchaMain::buttonGenerate(Widget* sender, TouchEvent event) {
    if (!kGenerateButton.answer(sender, event)) return;
    // Tells the dashboard that a generation has begun; goPurchaseCancel gives the matching
    // endGatcha if the player declines.
    if (DashboardHost* dashboard = dashboardOf(*this)) dashboard->startGatcha();
    // The popup is built in a scheduled step of its own, not inside the touch handler.
    later(kAtOnce, &CGatchaMain::goGenerate);
}

void CGatchaMain::goGenerate() {
    m_timer = 0;
    m_generatePopup = openPurchasePopup("GeneratePopup");
    // With no card or one card the price shown is "0"; from two cards on it is the configured one.
    const bool isFree = repository().GetUserInfo().avatar_inven.size() <= kFreeUpTo;
    // This price is for display only: goRoll sends the purchase without an amount.
    showPrice(m_generatePopup, Currency::Form, isFree ? "0" : repository().GetConfig("gotchacost"));
    onTouch(m_generatePopup, kBuyButton.name, this, &CGatchaMain::buttonPurcharge);
    onTouch(m_generatePopup, kDeclineButton.name, this, &CGatchaMain::buttonPurchargeCancel);
    // Hidden while the popup is open, and brought back by goPurchaseCancel.
    orbit::setVisible(stage(), kGenerateButton.name, false);
}

void CGatchaMain::buttonPurcharge(Widget* sender, TouchEvent event) {
    if (!kBuyButton.answer(sender, event)) return;
    later(kAfterEffect, &CGatchaMain::goRoll);
    // Both buttons go off together, so a purchase cannot be sent twice or declined while it is
    // under way. onBuyAvatarFail turns them on again.
    enablePopupButtons(m_generatePopup, false);
}

void CGatchaMain::buttonPurchargeCancel(Widget* sender, TouchEvent event) {
    if (!kDeclineButton.answer(sender, event)) return;
    later(kAfterEffect, &CGatchaMain::goPurchaseCancel);
    // Keeps the buy button from being pressed in the delay before the popup closes.
    enablePopupButtons(m_generatePopup, false);
}

void CGatchaMain::goRoll() { CNetworkManager::getInstance()->sendAvatarBuy(); }

void CGatchaMain::goPurchaseCancel() {
    // Undoes what buttonGenerate and goGenerate did: the dashboard is released, the popup hidden
    // and the generate button shown for another try.
    if (DashboardHost* dashboard = dashboardOf(*this)) dashboard->endGatcha();
    orbit::setVisible(m_generatePopup, "", false);
    orbit::setVisible(stage(), kGenerateButton.name, true);
    kGenerateButton.rest(stage());
}

void CGatchaMain::onBuyAvatarFail() {
    kBuyButton.rest(m_generatePopup);
    // The popup is still open after a failed purchase, so the player can try again or decline.
    enablePopupButtons(m_generatePopup, true);
}

}  // namespace orbit
