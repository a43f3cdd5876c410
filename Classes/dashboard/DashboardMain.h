#pragma once

#include <memory>
#include <string>

#include "foundation/DashboardHost.h"
#include "foundation/PopupParts.h"
#include "network/NetworkDelegate.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widget.h"

namespace orbit {

class CAvatarInventory;
class CDashboardOption;
class CDashboardShop;
class CGatchaMain;
class CProfileBoard;

/// The hub behind music selection: a header, a tab bar and one board at a time. A board is built when it is first
/// needed and then kept. The scene hears every reply of the server and hands it to the board that asked.
class CDashboardMain : public Scene, public CNetworkDelegate, public DashboardHost {
public:
    CDashboardMain();
    ~CDashboardMain() override;
    bool init() override;

    // The boards. A new one is hidden, and brings its tutorial.
    CProfileBoard* getProfile();
    CGatchaMain* getGen();
    Node* getCostom();
    CDashboardOption* getOption();
    CDashboardShop* getShop();
    CAvatarInventory* getAvatar();
    /// Builds none.
    void ShowAll(bool visible);

    // The tab bar.
    void showProfile(Widget* sender, TouchEvent event);
    void showGenerator(Widget* sender, TouchEvent event);
    void showCostomize(Widget* sender, TouchEvent event);
    void showOption(Widget* sender, TouchEvent event);
    void showShop(Widget* sender, TouchEvent event);
    void showAvatar(Widget* sender, TouchEvent event);
    void allCheckOut();
    void startGatcha() override;
    void endGatcha() override;
    /// While `enable` is false every new touch is swallowed.
    void lockTouch(bool enable);

    // The way back to music selection.
    void enableMenu();
    void clickMenu(Widget* sender, TouchEvent event);
    void onKeyReleased(Key key);

    // The music. Asking for the file that is playing changes nothing.
    void fadeMusic(const std::string& file);
    void playBgm();
    void stopMusic() override;
    void pauseMusic();
    void resumeMusic();

    // The header and the popups.
    void updateHeaderbar() override;
    void showSystemPopup(const std::string& text, const std::string& header) override;
    void systemPopupOk(Widget* sender, TouchEvent event);
    void showNewAvatar(AvatarUnit unit) override;
    void runAvatarAnimation();
    void newAvatarOk();

    // The server's replies.
    void OnShopFormSuccess(int zd, int form) override;
    void OnShopFormFaild() override;
    void OnAvatarChangeSuccess(int invenIdx) override;
    void OnAvatarChangeFaild() override;
    void OnAvatarBuySuccess(std::vector<sAvatarInven> reel, sAvatarInven obtained, int form) override;
    void OnAvatarBuyFaild() override;
    void OnAvatarReBuySuccess(sAvatarInven obtained, int zd) override;
    void OnAvatarReBuyFaild() override;
    void OnAvatarUpgradeSuccess(bool success, sAvatarInven card) override;
    void OnAvatarUpgradeSuccessToFaild(int first_idx, int last_idx, int exp) override;
    void OnAvatarUpgradeFaild() override;
    void OnNickCheckYES() override;
    void OnNickCheckNO() override;
    void OnNickChangeSuccess(std::string nick) override;
    void OnNickChangeFaild() override;
    void OnBuyFreeSongSuccess(int zd, std::string freestart, std::string freesong) override;
    void OnBuyFreeSongFaild() override;
    void OnBuyFreeChartSuccess(int zd, std::string freestart, std::string freechart) override;
    void OnBuyFreeChartFaild() override;
    void OnNickFaild() override;
    void OnRequestUnanswered(std::string_view request) override;

protected:
    void onExit() override;

private:
    static constexpr auto kMusic = "dashboard.ogg", kShopMusic = "shop.ogg";
    static constexpr int kNoMusic = -1;

    /// Hides a new board and puts it into "show_node".
    void addBoard(Node* board, const std::string& name, const std::string& tutorial = {});
    /// False, and nothing happens, when the board is on show already.
    bool switchTo(Node* board);
    Node* tabBar() const;
    void bindTabs();
    void answerTab(Widget* tab, TouchEvent event);
    void enableTabs(bool enabled);
    void leave();
    Node* revealPopup();

    std::shared_ptr<KeyListener> m_keyListener;
    Node* m_layout = nullptr;
    CProfileBoard* m_profile = nullptr;
    CDashboardOption* m_option = nullptr;
    Node* m_customize = nullptr;
    CGatchaMain* m_generator = nullptr;
    CDashboardShop* m_shop = nullptr;
    CAvatarInventory* m_inventory = nullptr;
    SystemPopup m_systemPopup{*this, 0, std::bind_front(&CDashboardMain::systemPopupOk, this)};
    std::string m_musicFile;
    int m_musicId = kNoMusic;
};

}  // namespace orbit
