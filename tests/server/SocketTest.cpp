#include <sys/resource.h>

#include <atomic>
#include <deque>
#include <latch>
#include <optional>
#include <thread>

#include "Fixture.h"
#include "server/web/SocketPlaces.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using Sockets = ServerTest;

TEST_F(Sockets, OneWhoFloodsWithoutReadingHoldsUpNobodyAndIsHungUpOn) {
    Client ann = guest("Ann");
    ann.ask("GamePlay", R"({"chartidx": 1})");
    BattleSocket flooder(ann.port, ann.ask("Mating", R"({"private": false})")["uuid"].asString());
    std::atomic<bool> flooding = true;
    bool hungUp = false;
    std::jthread flood([&] {
        // A bound, in case the server never hangs up: far more than it and the system together may hold back.
        for (int batch = 0; batch < 2000 && !hungUp; ++batch) hungUp = !flooder.repeat(R"({"flag": 200})", 1000);
        flooding = false;
    });

    auto slowest = 0ms;
    while (flooding) {
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(ann.resultOf("Ping"), kOk);
        slowest = std::max(
            slowest, std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked));
    }
    flood.join();
    EXPECT_LT(slowest, 1s);
    EXPECT_TRUE(hungUp);
}

TEST_F(Sockets, NoMoreThanThePlacesOpenAtOnce) {
    options.patience.ticket = 1min;
    options.patience.grace = 0ms;
    options.socketPlaces = 32;
    // Openings at once race each other, and each round is another chance for them to slip past the count.
    for (int round = 0; round < 10; ++round) {
        restart();
        std::deque<Connection> crowd;
        // As many from each address as it may have strangers.
        for (int one = 0; one < 40; ++one) crowd.emplace_back(running->port(), 0, "127.0.3." + std::to_string(one / 8));
        std::latch ready(40);
        {
            std::vector<std::jthread> openers;
            for (Connection& one : crowd) {
                openers.emplace_back([&] {
                    ready.arrive_and_wait();
                    one.write(kSocketRequest);
                });
            }
        }
        // None of them says whose it is, so the earlier give their places up to the later, and are hung up on.
        const auto cut = [&] { return std::ranges::count_if(crowd, [](Connection& one) { return one.isCut(0ms); }); };
        for (int wait = 0; wait < 100 && cut() < 8; ++wait) std::this_thread::sleep_for(20ms);
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(cut(), 8) << "round " << round;
    }
}

TEST_F(Sockets, OneWithoutATicketIsHungUpOnInTime) {
    options.patience.ticket = 0ms;
    restart();
    BattleSocket silent(running->port());
    BattleSocket chatty(running->port());
    chatty.send(200);
    EXPECT_TRUE(silent.hangsUp());
    EXPECT_TRUE(chatty.hangsUp());
}

TEST_F(Sockets, SilentSeatsLeaveWhereverTheyAreAndFreeTheirPlaces) {
    options.patience.silence = 1s;
    options.socketPlaces = 32;
    restart();
    const auto seat = [&](const std::string& nick, std::optional<BattleSocket>& socket) {
        Client player = guest(nick);
        player.ask("GamePlay", R"({"chartidx": 1})");
        const std::string ticket = player.ask("Mating", R"({"private": false})")["uuid"].asString();
        // A place comes free a moment after its socket has been hung up on.
        for (int attempt = 0; attempt < 100; ++attempt, std::this_thread::sleep_for(50ms)) {
            socket.emplace(running->port(), ticket);
            if (socket->nextFlag() == 5001) return ticket;
        }
        ADD_FAILURE() << nick << " found no place";
        return ticket;
    };
    std::vector<std::string> tickets;
    std::deque<std::optional<BattleSocket>> silent(32);
    for (int one = 0; one < 32; ++one) tickets.push_back(seat("Silent" + std::to_string(one), silent[one]));
    Connection oneTooMany(running->port());
    oneTooMany.write(kSocketRequest);
    EXPECT_EQ(answerOn(oneTooMany).status, 503);
    // Only now, since a battle that is called off gives its places up: two are matched, and one more searches alone.
    for (int one = 0; one < 3; ++one) silent[one]->send(500);

    for (auto& one : silent) ASSERT_TRUE(one->hangsUp());
    for (const std::string& ticket : tickets) EXPECT_EQ(BattleSocket(running->port(), ticket).nextFlag(), 5002);

    // Players who keep their sockets alive stay, searching or not, and are matched.
    std::optional<BattleSocket> ann, bob;
    seat("Ann", ann);
    ann->send(500);
    EXPECT_EQ(ann->nextFlag(), 6000);
    for (int beat = 0; beat < 8; ++beat, std::this_thread::sleep_for(300ms)) EXPECT_TRUE(ann->isQuiet()) << beat;
    seat("Bob", bob);
    bob->send(500);
    EXPECT_EQ(bob->nextFlag(), 6000);
    EXPECT_EQ(ann->nextFlag(), 7001);
    EXPECT_EQ(bob->nextFlag(), 7001);
}

TEST_F(Sockets, PeersThatAnswerTheGoodbyeAsTheyShouldLeaveTheServerRunning) {
    std::deque<BattleSocket> refused;
    for (int one = 0; one < 4; ++one) {
        refused.emplace_back(running->port(), "no ticket");
        EXPECT_EQ(refused.back().nextFlag(), 5002);
        EXPECT_TRUE(refused.back().receive().isNull());
        refused.back().answerGoodbye();
    }
    for (BattleSocket& one : refused) EXPECT_TRUE(one.hangsUp());
    // Past the time that the server gives a goodbye.
    std::this_thread::sleep_for(4s);
    EXPECT_EQ(guest("Ann").resultOf("Ping"), kOk);
}

TEST_F(Sockets, SeatsThatNeverBeginToSearchLeaveAndFreeTheirPlaces) {
    options.patience.search = 1s;
    restart();
    std::deque<BattleSocket> idle;
    for (int one = 0; one < 32; ++one) {
        Client player = guest("Idle" + std::to_string(one));
        player.ask("GamePlay", R"({"chartidx": 1})");
        idle.emplace_back(running->port(), player.ask("Mating", R"({"private": false})")["uuid"].asString());
        EXPECT_EQ(idle.back().nextFlag(), 5001);
    }
    // Kept alive, but never searching.
    for (int beat = 0; beat < 6; ++beat, std::this_thread::sleep_for(250ms)) {
        for (BattleSocket& one : idle) one.send(200);
    }
    for (BattleSocket& one : idle) {
        Json::Value message;
        do message = one.receive();
        while (message["flag"] == 8000);
        EXPECT_EQ(message["flag"], 5002);
        EXPECT_TRUE(one.hangsUp());
    }
    BattleSocket honest(running->port());
    EXPECT_TRUE(honest.isQuiet());
}

TEST_F(Sockets, ANewTicketOnTheSameSocketGivesItNoMoreTimeToBeginToSearch) {
    options.patience.search = 1s;
    restart();
    Client idler = guest("Idler");
    idler.ask("GamePlay", R"({"chartidx": 1})");
    const auto ticket = [&] { return idler.ask("Mating", R"({"private": false})")["uuid"].asString(); };
    BattleSocket socket(running->port(), ticket());
    EXPECT_EQ(socket.nextFlag(), 5001);
    Json::Value answer;
    // Each new seat would be given up only after its own second.
    for (int renewal = 0; renewal < 5 && answer["flag"] != 5002; ++renewal) {
        std::this_thread::sleep_for(700ms);
        socket.send(R"({"uuid": ")" + ticket() + "\"}");
        answer = socket.receive();
    }
    EXPECT_EQ(answer["flag"], 5002);
    socket.answerGoodbye();
    EXPECT_TRUE(socket.hangsUp());
}

TEST_F(Sockets, ANewTicketOnANewSocketGivesThePlayerNoMoreTimeToBeginToSearch) {
    options.patience.search = 1s;
    restart();
    Client idler = guest("Idler");
    const auto ticket = [&] {
        idler.ask("GamePlay", R"({"chartidx": 1})");
        return idler.ask("Mating", R"({"private": false})")["uuid"].asString();
    };
    std::deque<BattleSocket> sockets;
    Json::Value answer;
    // Each new socket would have had a second of its own.
    for (int renewal = 0; renewal < 5 && answer["flag"] != 5002; ++renewal) {
        answer = sockets.emplace_back(running->port(), ticket()).receive();
        if (answer["flag"] == 5001 && sockets.back().hasMessage(700ms)) answer = sockets.back().receive();
    }
    EXPECT_EQ(answer["flag"], 5002);
    EXPECT_LE(sockets.size(), 2U);

    // A ticket long after has its own time, and so has the next once he has searched.
    std::this_thread::sleep_for(1100ms);
    BattleSocket searching(running->port(), ticket());
    EXPECT_EQ(searching.nextFlag(), 5001);
    searching.send(500);
    EXPECT_EQ(searching.nextFlag(), 6000);
    idler.ask("MatingCancel");
    BattleSocket next(running->port(), ticket());
    EXPECT_EQ(next.nextFlag(), 5001);
    EXPECT_FALSE(next.hasMessage(500ms));
}

/// A newcomer keeps its place for its first seconds. Of the others that are not known, the one that yields is the
/// longest-held of the address that has most, and one address has few.
TEST_F(Sockets, ThePlaceThatYieldsIsTheLongestHeldStrangersPastItsGraceOfTheAddressThatHoldsMost) {
    options.socketPlaces = 4;
    options.patience.grace = 1s;
    options.patience.ticket = 1min;
    restart();
    std::deque<BattleSocket> sockets;
    const auto open = [&](const std::string& from) { return sockets.emplace_back(running->port(), 0, from).isOpen(); };
    const auto cut = [&] {
        std::vector<int> which;
        for (std::size_t one = 0; one < sockets.size(); ++one) {
            if (sockets[one].isCut(0ms)) which.push_back(static_cast<int>(one));
        }
        return which;
    };
    ASSERT_TRUE(open("127.0.3.1") && open("127.0.3.1") && open("127.0.3.2"));
    std::this_thread::sleep_for(1200ms);
    ASSERT_TRUE(open("127.0.3.3"));
    EXPECT_TRUE(open("127.0.3.3"));
    EXPECT_TRUE(sockets[0].isCut(1s)) << "the first of the address with two";
    EXPECT_TRUE(open("127.0.3.4"));
    EXPECT_TRUE(sockets[1].isCut(1s)) << "the longer-held of two alike";
    EXPECT_TRUE(open("127.0.3.4"));
    EXPECT_TRUE(sockets[2].isCut(1s));
    EXPECT_FALSE(open("127.0.3.5")) << "the rest are in their grace";
    std::this_thread::sleep_for(100ms);
    EXPECT_THAT(cut(), testing::ElementsAre(0, 1, 2, 7));

    // One address holds a few strangers at most, and then gives up its own, once they are past their grace.
    options.socketPlaces = 0;
    restart();
    sockets.clear();
    for (int one = 0; one < 8; ++one) ASSERT_TRUE(open("127.0.3.1"));
    EXPECT_FALSE(open("127.0.3.1"));
    EXPECT_TRUE(open("127.0.3.2"));
    std::this_thread::sleep_for(1200ms);
    EXPECT_TRUE(open("127.0.3.1"));
    EXPECT_TRUE(sockets[0].isCut(1s));
    EXPECT_THAT(cut(), testing::ElementsAre(0, 8));
}

TEST_F(Sockets, AsManyOpenAtOnceAsTheMachineHolds) {
    options.patience.ticket = 1min;
    restart();
    std::deque<BattleSocket> crowd;
    for (int one = 0; one < 400; ++one) crowd.emplace_back(running->port(), 0, "127.0.4." + std::to_string(one / 8));
    EXPECT_EQ(std::ranges::count_if(crowd, &BattleSocket::isOpen), 400);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(std::ranges::count_if(crowd, [](BattleSocket& one) { return one.isCut(0ms); }), 0);
}

TEST(SocketProgram, RaisesItsOpenFileLimitForTheSocketsAndSaysHowManyItTakes) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t most = files.rlim_max;
    files.rlim_cur = std::min<rlim_t>(most, 256);
    setrlimit(RLIMIT_NOFILE, &files);
    std::FILE* output = popen("'" ORBITUNE_BIN_DIR "/orbitune-server' --help", "r");
    std::string help;
    for (int next = std::fgetc(output); next != EOF; next = std::fgetc(output)) help += static_cast<char>(next);
    pclose(output);

    files.rlim_cur = most;
    setrlimit(RLIMIT_NOFILE, &files);
    const long long limit = SocketPlaces::openFiles();
    EXPECT_THAT(help, testing::HasSubstr("Battle sockets: " + std::to_string(SocketPlaces::forThisMachine()) +
                                         " open at once: the open-file limit of " + std::to_string(limit)));
    EXPECT_GT(SocketPlaces::forThisMachine(), 256);
}

}  // namespace
}  // namespace server::test
