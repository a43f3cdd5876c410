// The tab bar and the boards behind it.

#include "avatar/AvatarInventory.h"
#include "avatar/GatchaMain.h"
#include "dashboard/DashboardMain.h"
#include "dashboard/DashboardOption.h"
#include "dashboard/DashboardShop.h"
#include "dashboard/ProfileBoard.h"
#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "foundation/UiEffect.h"
#include "storyviewer/Tutorial.h"

namespace orbit {
namespace {

// One word gives all the names of a tab: "shop" stands for the button "Button_shop", the effect
// node "Button_shop/shop_fx" and the effect file "menu/button_shop_fx.csb".
struct Tab {
    std::string word;
    int captionId;
    void (CDashboardMain::*handler)(Widget*, TouchEvent);

    std::string button() const { return "Button_" + word; }
    void playEffect(Node* bar, TouchEvent event) const {
        CUiEffect::play(event, nodeAt(bar, button() + "/" + word + "_fx"), "menu/button_" + word + "_fx.csb");
    }
};

const Tab kTabs[] = {
    {"profile", 7101, &CDashboardMain::showProfile},     {"generator", 7102, &CDashboardMain::showGenerator},
    {"customize", 7103, &CDashboardMain::showCostomize}, {"options", 7104, &CDashboardMain::showOption},
    {"shop", 7105, &CDashboardMain::showShop},           {"avatar", 7106, &CDashboardMain::showAvatar},
};

}  // namespace

// Hides the board before adding it, because switchTo() takes a visible board for one that is
// already open. A layout without "show_node" holds the boards itself. The tutorial opens whenever
// a board is built, so again for the generator that newAvatarOk() replaces.
void CDashboardMain::addBoard(Node* board, const std::string& name, const std::string& tutorial) {
    Node* holder = nodeAt(m_layout, "show_node");
    if (!board) return;
    board->setVisible(false);
    (holder ? holder : m_layout)->addChild(board, 0, name);
    if (!tutorial.empty()) openTutorial(*this, tutorial);
}

CProfileBoard* CDashboardMain::getProfile() {
    if (!m_profile) addBoard(m_profile = make<CProfileBoard>(), "ProfileBoard");
    // Done on every call and not just on the first, since the avatar or the nickname may have
    // changed since the board was last shown.
    if (m_profile) m_profile->setProfileIcon();
    return m_profile;
}

CGatchaMain* CDashboardMain::getGen() {
    if (!m_generator) addBoard(m_generator = make<CGatchaMain>(), "GeneratorBoard", "spindex1");
    return m_generator;
}

Node* CDashboardMain::getCostom() {
    if (!m_customize) {
        addBoard(m_customize = loadLayout("customize.csb"), "CustomizeBoard");
        setCaptions(m_customize, {{"title", 7103}, {"notice", 7109}});
    }
    return m_customize;
}

CDashboardOption* CDashboardMain::getOption() {
    if (!m_option) addBoard(m_option = make<CDashboardOption>(), "OptionBoard", "option");
    return m_option;
}

CDashboardShop* CDashboardMain::getShop() {
    if (!m_shop) addBoard(m_shop = make<CDashboardShop>(), "ShopBoard", "shop");
    return m_shop;
}

CAvatarInventory* CDashboardMain::getAvatar() {
    if (!m_inventory) addBoard(m_inventory = make<CAvatarInventory>(), "AvatarBoard", "avatar");
    return m_inventory;
}

void CDashboardMain::ShowAll(bool visible) {
    // Boards are built on demand, so some of these may still be null.
    for (Node* board : std::array<Node*, 6>{m_shop, m_profile, m_option, m_customize, m_generator, m_inventory}) {
        if (board) board->setVisible(visible);
    }
}

// Returns true only if it really changed the board. Callers hang their follow-up work on that, so
// a press on the open tab neither resets the board nor restarts the music, and plays no menu
// sound.
bool CDashboardMain::switchTo(Node* board) {
    if (!board || board->isVisible()) return false;
    ShowAll(false);
    board->setVisible(true);
    CGameOption::getInstance()->playSound(Sound::DashboardMenu);
    return true;
}

void CDashboardMain::showProfile(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Ended) {
        // The profile board is added without a tutorial name, so its tutorial is asked for here,
        // on each press.
        openTutorial(*this, "profile");
        if (switchTo(getProfile())) fadeMusic(kMusic);
    }
    answerTab(sender, event);
}

void CDashboardMain::showGenerator(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Ended && switchTo(getGen())) {
        // switchTo() has returned true, so getGen() has built the board and m_generator is not
        // null.
        m_generator->reset();
        fadeMusic(kMusic);
    }
    answerTab(sender, event);
}

void CDashboardMain::showCostomize(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Ended) {
        // Hides this board too, so switchTo() goes through even when it was already open.
        ShowAll(false);
        if (switchTo(getCostom())) fadeMusic(kMusic);
    }
    answerTab(sender, event);
}

void CDashboardMain::showOption(Widget* sender, TouchEvent event) {
    // Leaves the music as it is: coming from the shop, the shop's music plays on.
    if (event == TouchEvent::Ended) switchTo(getOption());
    answerTab(sender, event);
}

void CDashboardMain::showShop(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Ended && switchTo(getShop())) {
        // Puts the banner back in front, whichever tab was open on the last visit.
        m_shop->showPopup();
        fadeMusic(kShopMusic);
    }
    answerTab(sender, event);
}

void CDashboardMain::showAvatar(Widget* sender, TouchEvent event) {
    if (event == TouchEvent::Ended && switchTo(getAvatar())) {
        m_inventory->showCards();
        fadeMusic(kMusic);
    }
    answerTab(sender, event);
}

Node* CDashboardMain::tabBar() const { return nodeAt(m_layout, "menu_buttons"); }

void CDashboardMain::bindTabs() {
    for (const Tab& tab : kTabs) {
        setCaptions(nodeAt(tabBar(), tab.button()), {{"label", tab.captionId}});
        onTouch(tabBar(), tab.button(), this, tab.handler);
    }
    // Only marks the profile tab as selected. It does not go through showProfile(), so no board is
    // opened here.
    answerTab(nodeAt<Widget>(tabBar(), "Button_profile"), TouchEvent::Ended);
    // enableTabs() leaves this button out when it unlocks the others, so it stays disabled after a
    // draw.
    setEnabled(tabBar(), "Button_customize", false);
}

// Each tab handler ends here, for every touch event: the effect follows all of them, but the
// selection moves only when the touch ends. The sender may be null when a layout lacks the button.
void CDashboardMain::answerTab(Widget* sender, TouchEvent event) {
    if (!sender) return;
    if (event == TouchEvent::Ended) {
        // Has to come before the new mark and before the effect below, as it clears the marks and
        // cancels the effects of all tabs, including the sender's.
        allCheckOut();
        setSelected(sender, "", true);
    }
    const Tab* tab = std::ranges::find(kTabs, sender->name(), &Tab::button);
    if (tab != std::end(kTabs)) tab->playEffect(tabBar(), event);
}

void CDashboardMain::allCheckOut() {
    for (const Tab& tab : kTabs) {
        setSelected(tabBar(), tab.button(), false);
        tab.playEffect(tabBar(), TouchEvent::Cancelled);
    }
    setEnabled(tabBar(), "Button_generator", true);
}

// Locks the tabs while a draw runs, so the player cannot leave the generator halfway. Each call
// needs an endGatcha() after it, which newAvatarOk() makes once the reveal is confirmed.
void CDashboardMain::startGatcha() { enableTabs(false); }

void CDashboardMain::endGatcha() { enableTabs(true); }

void CDashboardMain::enableTabs(bool enabled) {
    constexpr int kLockedOpacity = 120;
    for (const Tab& tab : kTabs) {
        auto* button = nodeAt<Widget>(tabBar(), tab.button());
        if (!button || (enabled && tab.word == "customize")) continue;
        button->setEnabled(enabled);
        button->setOpacity(enabled ? 255 : kLockedOpacity);
    }
    // The menu button lies outside the tab bar, so the loop does not reach it.
    setEnabled(m_layout, "MenuButton", enabled);
}

}  // namespace orbit
