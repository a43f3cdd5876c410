/*
 * Sets the game up for a test and steers it from outside: it signs a guest in, shows scenes, gets
 * past tutorials, presses buttons and queries the server's database. Account calls queue their
 * requests together and then settle, so the repository is filled when they return. The database is
 * opened directly, so a change made there reaches the game only after reloadAccount().
 */
#include "tests/support/Game.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "audio/AudioPlayer.h"
#include "foundation/AvatarDB.h"
#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "network/NetworkManager.h"
#include "platform/core/Files.h"
#include "platform/core/MainThread.h"
#include "platform/scene/Director.h"
#include "repository/InfoRepository.h"
#include "storyviewer/VeskViewer.h"

namespace orbit::test {
namespace {

/// Lets every queued request be answered.
void settle(Game& game) {
    // The frame lets requests go out, the wait lets their work finish, and drain() runs the
    // replies on this thread. Replies may ask for more, so it goes round until a turn brings none.
    do {
        game.frame();
        mainThread::awaitIdle(std::chrono::seconds(60));
    } while (mainThread::drain());
}

// A hidden node hides all below it, so its children are not searched.
bool showsViewer(const Node& node) {
    return node.isVisible() && (dynamic_cast<const VeskViewer*>(&node) ||
                                std::ranges::any_of(node.children(), [](Node* child) { return showsViewer(*child); }));
}

}  // namespace

// TempFolder is the first base, so path() can be used while Driver is still being built.
// `m_dataFolder` does not exist at that point, which is why the options are completed twice.
Game::Game(desktop::Options options, HeadlessHost::Clock clock)
    : Driver(withDataFolder(options), clock), m_dataFolder(withDataFolder(options).dataFolder) {}

Game::~Game() { EXPECT_THAT(files::missingAssets(), testing::IsEmpty()); }

desktop::Options Game::withDataFolder(desktop::Options options) const {
    if (options.dataFolder.empty()) options.dataFolder = path();
    return options;
}

void Game::signIn(const std::string& nick) {
    show(make<Scene>());
    CAudioPlayer::getInstance()->Stop();
    CNetworkManager& network = *CNetworkManager::getInstance();
    network.sendDevice(repository().GetOS(), repository().GetVersion());
    network.sendLanguageInterface(repository().GetLocation());
    network.sendLanguageAvatar(repository().GetLocation());
    network.sendItemList(repository().GetLocation());
    network.sendGuestJoin("", nick);
    network.sendSongsList();
    network.sendAvatarList();
    settle(*this);
    // A failure here leaves signIn() alone; the test that called it goes on.
    ASSERT_EQ(repository().GetUserInfo().nick, nick);

    // Has to wait for the replies, since both the ids and the names come from the repository they
    // fill.
    for (const sAvatar& avatar : repository().GetAvatarList()) {
        CAvatarDB::getInstance()->makeAvatar(repository().getLanguageAvatarID(avatar.name_idx),
                                             CAvatarDB::idText(avatar.idx), avatar.gotcha);
    }
}

void Game::reloadAccount() {
    CNetworkManager& network = *CNetworkManager::getInstance();
    network.DelDelegate();
    // The avatar list is not asked for again, so changes to it in the database stay unseen.
    network.sendQuick(repository().GetUUID());
    network.sendSongsList();
    settle(*this);
}

void Game::show(Scene* scene) {
    ASSERT_NE(scene, nullptr);
    Director::get().replaceScene(scene);
    frame();
}

void Game::skipTutorials() {
    for (const auto& entry : std::filesystem::directory_iterator(ORBITUNE_BIN_DIR "/../res/avatar_res")) {
        if (entry.path().extension() != ".txt") continue;
        CGameOption::getInstance()->setPlayedTutorial("avatar_res/" + entry.path().filename().string());
    }
}

void Game::finishTutorials() {
    // The running scene is looked up anew each time, as a tap may have changed it. The limit
    // allows 500 * 0.25 = 125 seconds.
    for (int taps = 0; showsViewer(*Director::get().runningScene()); ++taps) {
        ASSERT_LT(taps, 500) << "a tutorial does not end";
        tapAt(kScreenCentre);
        run(0.25f);
    }
}

void Game::press(const std::string& path) {
    ASSERT_TRUE(await(path)) << path << " does not show in " << scene();
    // A button that never rests is pressed all the same.
    Rect last;
    // At rest means the same place in two checks running. The wait also ends after two seconds or
    // when the node goes away, in which case the tap reports the failure.
    runUntil([&] { return !node(path) || std::exchange(last, node(path)->worldBox()) == node(path)->worldBox(); }, 2);
    ASSERT_TRUE(tap(path)) << path;
}

std::string Game::text(const std::string& path) const {
    const Node* found = node(path);
    EXPECT_NE(found, nullptr) << path << " is not in " << scene();
    return found ? found->text() : std::string();
}

std::string Game::sql(const std::string& statement) const {
    return queryServer(m_dataFolder + "/" + desktop::kServerFolder, statement);
}

std::string queryServer(const std::string& folder, const std::string& statement) {
    sqlite3* database = nullptr;
    // Without the create flag, a wrong folder does not get a new, empty database.
    sqlite3_open_v2((folder + "/" + server::kDatabaseFile).c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    // The server may be holding a lock on the same file; this waits up to ten seconds for it.
    sqlite3_busy_timeout(database, 10'000);
    std::optional<std::string> first;
    const auto keepFirst = [](void* out, int, char** values, char**) {
        auto& kept = *static_cast<std::optional<std::string>*>(out);
        // The optional tells "no row yet" from an empty first value, which a later row would
        // otherwise replace. A NULL is kept as an empty string.
        if (!kept) kept = values[0] ? values[0] : "";
        // Zero lets the statement run on through its remaining rows.
        return 0;
    };
    EXPECT_EQ(sqlite3_exec(database, statement.c_str(), keepFirst, &first, nullptr), SQLITE_OK)
        << statement << ": " << sqlite3_errmsg(database);
    sqlite3_close(database);
    // A statement that gives no rows, such as an update, answers with an empty string.
    return first.value_or("");
}

}  // namespace orbit::test
