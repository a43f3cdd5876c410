#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tests/battle/Relay.h"
#include "tests/battle/ShortSongs.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace orbit::test {

/// A player with a game process of their own, who has seen the tutorials and always plays the same song.
/// The game's clock moves only within these calls, so a test decides who gets where first.
class Contender {
public:
    enum class Clock { Virtual, Real };

    /// Signs up as a guest, and comes to music selection. On the real clock the game runs between the calls too.
    Contender(int serverPort, std::string nick, const ShortSong& song, const std::string& language = "en",
              Clock clock = Clock::Virtual);

    const std::string& nick() const { return m_nick; }
    Relay& line() { return m_line; }
    GameProcess& game() { return *m_game; }
    /// A new process on the same files, up to music selection.
    void restart();

    void run(float seconds);
    /// These three fail the test when it does not come.
    void await(const std::string& path);
    void awaitScene(const std::string& name);
    void press(const std::string& path);

    bool sees(const std::string& path);
    std::string text(const std::string& path) { return m_game->text(path); }
    /// What the digit pictures below a node read.
    int digits(const std::string& path);

    /// For what the other game sends, which comes over real sockets in its own time and is heard only while the clock
    /// runs: runs it a frame at a time, ever less often, until `heard` holds or a generous while has passed.
    bool hearUntil(const std::function<bool()>& heard);
    /// What the digits or the text read once they read as expected, or once hearUntil() has given up.
    int awaitDigits(const std::string& path, int number);
    std::string awaitText(const std::string& path, const std::string& expected);

    /// From the closed folders until the server knows that this player wants a rival.
    void search();
    /// From the rival's arrival until the game has said that it is ready.
    void load();
    /// Until the play clock runs.
    void awaitPlay();
    void awaitPlayAlone();
    /// The next notes: touched on time, or let pass.
    void hit(int notes);
    void miss(int notes) { m_nextNote += notes; }
    /// Holds a finger on a node, until lift().
    void hold(const std::string& path);
    void lift();
    /// Waits for an overlay of the result to open, and taps it away.
    void dismiss(const std::string& overlay);
    void leaveResult();
    /// From music selection to the title, by way of the dashboard's logout.
    void logOut();

private:
    TempFolder m_folder;
    Relay m_line;
    std::vector<std::string> m_arguments;
    std::optional<GameProcess> m_game;
    std::string m_nick;
    ShortSong m_song;
    int m_nextNote = 0;
};

}  // namespace orbit::test
