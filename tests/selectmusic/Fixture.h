#pragma once

#include <gmock/gmock.h>

#include "platform/core/Files.h"
#include "platform/scene/Director.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"
#include "selectmusic/SelectMusicScene.h"
#include "tests/support/Selection.h"

namespace orbit::test {

/// A player past the trial plays, with every tutorial seen.
class Selection : public testing::Test {
protected:
    Selection() {
        game.signIn();
        game.skipTutorials();
        game.sql("UPDATE players SET playcount = 5");
    }

    /// Call it once the server's tables are arranged.
    void enter() {
        game.reloadAccount();
        game.show(make<CSelectMusicScene>());
        game.run(1);
    }

    void press(const std::string& path) {
        game.press(path);
        game.run(0.5f);
    }

    bool isEnabled(const std::string& path) const { return game.node<Widget>(path)->isEnabled(); }
    static std::string onDevice(const std::string& file) { return files::writablePath() + file; }

    /// Waits for the message, and for the closed folders behind it.
    void expectFreshStart(const std::string& message) {
        ASSERT_TRUE(game.await("MessageBox", 60));
        EXPECT_THAT(shownMessages(), testing::ElementsAre(Message{message, "Error"}));
        press("MessageBox/OK");
        EXPECT_TRUE(game.await("AllSongs"));
        EXPECT_FALSE(game.isShown("LoadingPanel"));
    }

    Game game;
};

}  // namespace orbit::test
