#pragma once

#include <gmock/gmock.h>

#include "dashboard/DashboardMain.h"
#include "platform/scene/Director.h"
#include "platform/ui/Controls.h"
#include "repository/InfoRepository.h"
#include "tests/login/Player.h"

namespace orbit::test {

/// A new guest, "Tester", with 10000 ZD and 30000 Form, who has seen every tutorial.
class Dashboard : public testing::Test {
protected:
    Dashboard() {
        game.signIn();
        game.skipTutorials();
    }

    /// Shows a new dashboard with what the data store holds.
    void enter() {
        game.show(make<CDashboardMain>());
        game.run(1.1f);
    }

    /// The same after changing the player's row on the server.
    void enterWith(const std::string& assignments) {
        game.sql("UPDATE players SET " + assignments);
        game.reloadAccount();
        enter();
    }

    void press(const std::string& path) {
        game.press(path);
        game.run(0.7f);
    }

    /// The system popup's header and text; it is closed afterwards.
    std::string takeMessage() {
        if (!game.isShown("SystemPopup")) return "none";
        const std::string message = game.text("SystemPopup/system_header_text") + ": " + game.text("system_text");
        press("SystemPopup/button_ok");
        return message;
    }

    /// The names of the node's visible children.
    std::string shownIn(const std::string& path) const {
        std::string names;
        for (const Node* child : game.node(path)->children()) {
            if (child->isShown()) names += (names.empty() ? "" : " ") + child->name();
        }
        return names;
    }

    bool isEnabled(const std::string& path) const { return game.node<Widget>(path)->isEnabled(); }
    bool isSelected(const std::string& path) const { return game.node<CheckBox>(path)->isSelected(); }
    static std::string words(int textId) { return repository().getLanguageID(textId); }
    static CDashboardMain& scene() { return dynamic_cast<CDashboardMain&>(*Director::get().runningScene()); }

    Player game;
};

}  // namespace orbit::test
