#pragma once

#include <gmock/gmock.h>

#include "foundation/Screen.h"
#include "login/NewLogin.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "template/Routes.h"
#include "tests/support/Game.h"

namespace orbit::test {

/// The steps that someone takes from the title into the game.
class Player : public Game {
public:
    using Game::Game;

    void tapTitle() {
        ASSERT_TRUE(awaitScene("StartScene"));
        ASSERT_TRUE(runUntil([&] { return node("CircleStart")->opacity() > 0; }));
        tapAt(kScreenCentre);
    }

    void openLogin() {
        tapTitle();
        ASSERT_TRUE(awaitScene("NewLogin"));
        run(1);
    }

    /// What the dashboard's logout comes to.
    void forgetAccount() {
        repository().SetUUID("");
        show(routes::makeTitleScene());
    }

    /// From music selection to the title, by way of the dashboard.
    void logOut() {
        finishTutorials();
        press("dashboard_button");
        ASSERT_TRUE(awaitScene("DashBoard"));
        finishTutorials();
        press("Button_logout");
        press("LogoutPopup/button_ok");
        ASSERT_TRUE(awaitScene("StartScene"));
    }

    void fill(const std::string& field, const std::string& words) {
        press(field);
        ASSERT_TRUE(type(words));
        run(0.2f);
    }

    void offerNickname(const std::string& nick) {
        fill("EnterName/name_textfield", nick);
        press("EnterName/02_yes");
        run(0.2f);
    }

    void signUp(const std::string& nick) {
        offerNickname(nick);
        press("CheckName/02_yes");
    }

    /// On a stand-in provider's page.
    void allow(const std::string& account) {
        fill("WebView/account", account);
        press("WebView/allow");
    }

    void expectMusicSelectionAs(const std::string& nick) {
        ASSERT_TRUE(awaitScene("MusicSelectScene")) << scene();
        EXPECT_EQ(repository().GetUserInfo().nick, nick);
    }

    /// Nothing lies over the four buttons, and they answer.
    void expectButtonsWork() {
        run(1);
        ASSERT_EQ(scene(), "NewLogin");
        ASSERT_FALSE(isShown("EnterName"));
        press("guest_position");
        ASSERT_TRUE(await("EnterName", 1));
        pressBack();
        run(1);
    }

    CNewLogin& login() const { return dynamic_cast<CNewLogin&>(*Director::get().runningScene()); }
};

}  // namespace orbit::test
