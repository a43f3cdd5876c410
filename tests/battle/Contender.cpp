/*
 * Plays the game as a person would, by telling a separate game process in lines of text what to
 * wait for, what to tap and how far to run its clock. Construction prepares a data folder, signs a
 * guest up and stops at music selection. A battle then goes through search(), load(), awaitPlay(),
 * hit() and leaveResult() in that order. The number of the next note ties them together:
 * awaitPlay() sets it to zero, and hit() and miss() move it on. What other processes send is
 * awaited in hearUntil(), which lets real time pass and the game's clock creep.
 */
#include "tests/battle/Contender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "foundation/GameOption.h"
#include "platform/core/Files.h"

namespace orbit::test {
namespace {

// Indexed by a note's line, so lineOf() must stay within 0 to 3.
constexpr std::array kCorners{"456 472", "456 168", "680 472", "680 168"};
constexpr auto kPatience = " 30";
/// Long enough for a popup or a list to come to rest.
constexpr float kSettle = 0.7f;
constexpr float kFrame = 1 / 60.f;
/// Of real time, for what another process sends.
constexpr auto kNewsPatience = std::chrono::seconds(20);
constexpr auto kLongestPause = std::chrono::milliseconds(200);

// Has to run before the game process starts, which reads this folder. It hands the folder back so
// that it can stand in the constructor's list of arguments.
const std::string& withTutorialsSeen(const std::string& folder) {
    static std::mutex settings;
    // The writable path and the options belong to the whole test process. Without the lock, two
    // threads making players could save into each other's folder.
    const std::lock_guard lock(settings);
    files::setWritablePath(folder);
    CGameOption& options = *CGameOption::getInstance();
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(ORBITUNE_RES_DIR "/avatar_res")) {
        if (file.extension() == ".txt") options.setPlayedTutorial("avatar_res/" + file.filename().string());
    }
    options.fileSave();
    return folder;
}

std::vector<std::string> withClock(std::vector<std::string> arguments, Contender::Clock clock) {
    if (clock == Contender::Clock::Real) arguments.emplace_back("--realtime");
    return arguments;
}

}  // namespace

// The members' order in the class matters: the arguments need the folder and the relay's address,
// and the game starts from the arguments.
Contender::Contender(int serverPort, std::string nick, const ShortSong& song, const std::string& language, Clock clock)
    : m_line(serverPort),
      m_arguments(withClock(
          {"--server", m_line.address(), "--data", withTutorialsSeen(m_folder.path()), "--lang", language}, clock)),
      m_game(m_arguments),
      m_nick(std::move(nick)),
      m_song(song) {
    run(4);
    for (const char* step : {"CircleStart", "guest_position", "EnterName/name_textfield"}) press(step);
    m_game->tell("type " + m_nick);
    for (const char* step : {"EnterName/02_yes", "CheckName/02_yes"}) press(step);
    awaitScene("MusicSelectScene");
}

void Contender::restart() {
    // The old process object is destroyed before the new one is made, so two games never share the
    // folder. The guest is known there already, and no sign-up follows.
    m_game.emplace(m_arguments);
    run(4);
    press("CircleStart");
    awaitScene("MusicSelectScene");
}

void Contender::run(float seconds) { m_game->tell("run " + std::to_string(seconds)); }

void Contender::await(const std::string& path) { m_game->tell("await " + path + kPatience); }

void Contender::awaitScene(const std::string& name) { m_game->tell("await-scene " + name + kPatience); }

void Contender::press(const std::string& path) {
    await(path);
    run(kSettle);
    m_game->tell("tap " + path);
}

// With a patience of zero the answer comes at once, and through ask() a refusal is a plain "no"
// and not a failed test.
bool Contender::sees(const std::string& path) { return m_game->ask("await " + path + " 0") == "ok"; }

int Contender::digits(const std::string& path) {
    const Json::Value host = m_game->tree(path);
    // The children may come in any order, so they are sorted by their left edge: a 2 at x = 30 and
    // a 4 at x = 10 read 42. No children read 0.
    std::map<double, char> fromTheLeft;
    for (const Json::Value& digit : host["children"]) {
        const std::string picture = digit["image"].asString();
        fromTheLeft[digit["box"][0].asDouble()] = picture.at(picture.find_last_of("0123456789"));
    }
    int number = 0;
    for (const auto& [x, digit] : fromTheLeft) number = number * 10 + (digit - '0');
    return number;
}

bool Contender::hearUntil(const std::function<bool()>& heard) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + kNewsPatience;
    // The pauses double from 1 ms to 128 ms and then stay at 200 ms, with one frame run after
    // each. Even the full 20 seconds move the game by only some 107 frames, under two seconds, so
    // a song hardly goes on meanwhile.
    for (auto pause = 1ms; !heard(); pause = std::min(2 * pause, kLongestPause)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(pause);
        run(kFrame);
    }
    return true;
}

int Contender::awaitDigits(const std::string& path, int number) {
    int read = 0;
    hearUntil([&] { return (read = digits(path)) == number; });
    // The last reading goes back even after giving up, so a failed comparison shows what was
    // there.
    return read;
}

std::string Contender::awaitText(const std::string& path, const std::string& expected) {
    std::string read;
    hearUntil([&] { return (read = text(path)) == expected; });
    return read;
}

void Contender::search() {
    press("AllSongs/Button");
    press(std::string("SelectMusicList/") + m_song.title);
    press("launch_button");
    await("match_anim");
    // The search begins 4.5 s into the matching, so a shorter run could end before the server has
    // heard of this player.
    run(6);
}

void Contender::load() {
    await("me/text_complete");
    run(2.1f);
}

void Contender::awaitPlay() {
    awaitScene("GameScene");
    await("ProgressSprite");
    m_nextNote = 0;
}

void Contender::awaitPlayAlone() {
    awaitScene("GameScene");
    // Gives up after 300 steps of 0.1 s, without failing the test itself.
    for (int tenths = 0; tenths < 300 && !m_game->ask("clock").starts_with("ok"); ++tenths) run(0.1f);
    m_nextNote = 0;
}

void Contender::hit(int notes) {
    // Runs just the gap between the play clock and the note: at 1.2 with a note due at 3.0, that
    // is 1.8. Notes skipped by miss() go by within that run.
    for (const int end = m_nextNote + notes; m_nextNote < end; ++m_nextNote) {
        // On the real clock the game may be past the note's time already.
        run(std::max(m_song.timeOf(m_nextNote) - std::stof(m_game->tell("clock")), 0.f));
        const std::string corner = kCorners[m_song.lineOf(m_nextNote)];
        m_game->tell("touch down 1 " + corner);
        run(0.05f);
        m_game->tell("touch up 1 " + corner);
    }
}

void Contender::hold(const std::string& path) {
    const Json::Value box = m_game->tree(path)["box"];
    // The box is left, bottom or top edge, width, height: 100 and 40 give a centre of 120.
    const auto centre = [&](int axis) { return std::to_string(box[axis].asDouble() + box[axis + 2].asDouble() / 2); };
    m_game->tell("touch down 1 " + centre(0) + " " + centre(1));
}

void Contender::lift() { m_game->tell("touch up 1 0 0"); }

void Contender::dismiss(const std::string& overlay) {
    await(overlay);
    run(2.6f);
    m_game->tell("tap " + overlay + "/veil");
    EXPECT_FALSE(sees(overlay));
}

void Contender::leaveResult() {
    press("button_return");
    awaitScene("MusicSelectScene");
}

void Contender::logOut() {
    press("dashboard_button");
    awaitScene("DashBoard");
    press("Button_logout");
    press("LogoutPopup/button_ok");
    awaitScene("StartScene");
}

}  // namespace orbit::test
