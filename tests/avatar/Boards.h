#pragma once

#include <gmock/gmock.h>

#include "dashboard/DashboardMain.h"
#include "network/NetworkManager.h"
#include "platform/core/Format.h"
#include "platform/scene/Director.h"
#include "repository/InfoRepository.h"
#include "tests/support/Game.h"

namespace orbit::test {

/// A new guest, about to open the dashboard.
class Boards : public testing::Test {
protected:
    Boards() {
        game.signIn();
        game.skipTutorials();
    }

    /// Puts a card into the server's database and answers its id.
    int give(int avatar, int grade, int exp, bool plus = false) {
        return number(
            format("INSERT INTO cards (player, avatar_idx, grade, exp, plus) "
                   "SELECT player, %d, %d, %d, %d FROM cards LIMIT 1 RETURNING idx",
                   avatar, grade, exp, plus));
    }
    int number(const std::string& query) const { return std::stoi(game.sql(query)); }

    /// With the account as the database has it now.
    void open(const std::string& tab) {
        game.reloadAccount();
        game.show(make<CDashboardMain>());
        game.press(tab);
    }

    CDashboardMain& dashboard() const { return dynamic_cast<CDashboardMain&>(*Director::get().runningScene()); }
    bool isEnabled(const std::string& path) const { return game.node<Widget>(path)->isEnabled(); }
    void dismissMessage() {
        game.run(0.5f);
        game.press("button_ok");
        game.run(0.5f);
    }

    Game game;
};

}  // namespace orbit::test
