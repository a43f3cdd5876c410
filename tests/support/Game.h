#pragma once

#include "platform/scene/Scene.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

namespace orbit::test {

/// The real game on the virtual clock, with an embedded server and, unless told of one, an empty data folder.
/// One for each test. When it ends it fails the test if an asset was missing.
class Game : private TempFolder, public Driver {
public:
    explicit Game(desktop::Options options = {}, HeadlessHost::Clock clock = HeadlessHost::Clock::Virtual);
    ~Game();

    const std::string& dataFolder() const { return m_dataFolder; }

    /// Does what the title and the login scene do for a new guest, and leaves an empty scene running.
    void signIn(const std::string& nick = "Tester");
    /// Reads the account afresh, after sql() has changed it. The running scene stops hearing replies.
    void reloadAccount();
    /// Runs the scene and lets it enter.
    void show(Scene* scene);

    /// Marks every tutorial as seen.
    void skipTutorials();
    /// Taps through the tutorials that are on screen, if any.
    void finishTutorials();

    /// Waits for the node, lets it come to rest and taps it; the test fails when it does not show.
    void press(const std::string& path);
    /// The test fails when there is no such node.
    std::string text(const std::string& path) const;

    /// Runs a statement on the embedded server's database; the answer is the first value of its first row.
    std::string sql(const std::string& statement) const;

private:
    desktop::Options withDataFolder(desktop::Options options) const;

    std::string m_dataFolder;
};

/// sql() for the server that keeps its files in `folder`.
std::string queryServer(const std::string& folder, const std::string& statement);

}  // namespace orbit::test
