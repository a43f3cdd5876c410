#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <random>
#include <thread>

#include "Fixture.h"
#include "SlowLink.h"
#include "tests/support/NetworkOfItsOwn.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string counts(int perfect, int miss) {
    return R"("perfect": )" + std::to_string(perfect) + R"(, "great": 0, "good": 0, "miss": )" + std::to_string(miss) +
           R"(, "combo": 1, "playtime": 3.0)";
}

/// A battle's player on a bare socket, who does what the game does: sends counts twice a second and keeps the socket
/// alive, and presents the ticket again on a new socket as soon as he finds the one he has cut.
struct Contestant : Client {
    void enter() {
        ask("GamePlay", R"({"chartidx": 1})");
        ticket = ask("Mating", R"({"private": false})")["uuid"].asString();
        connect();
    }

    void connect() {
        socket.emplace(port, ticket, receiveBuffer);
        refused = refused || socket->nextFlag() != 5001;
    }

    /// Until the time is up, or the seat is refused: counts every beat, and a keep-alive every `keepAlive` beats.
    void play(Clock::time_point end, std::chrono::milliseconds beat = 500ms, int keepAlive = 1) {
        for (auto next = Clock::now(); Clock::now() < end && !refused; next += beat) {
            socket->send(503, counts(3, 0));
            if (++beats % keepAlive == 0) {
                socket->send(200);
                keptAlive.push_back(Clock::now());
            }
            hear(next + beat);
        }
    }

    /// Sends the final counts and waits, a little, for the result.
    void finish(int perfect) {
        socket->send(504, counts(perfect, 10 - perfect));
        const auto end = Clock::now() + 20s;
        for (auto beat = Clock::now(); !heard(7401) && Clock::now() < end && !refused; beat += 500ms) {
            socket->send(200);
            hear(beat + 500ms);
        }
        result = ask("MatingEnd");
    }

    void hear(Clock::time_point until) {
        for (auto left = until - Clock::now(); left > 0ms && !refused; left = until - Clock::now()) {
            if (!socket->hasMessage(std::chrono::ceil<std::chrono::milliseconds>(left))) continue;
            const Json::Value message = socket->receive();
            if (message.isNull()) {
                ++reconnections;
                connect();
                continue;
            }
            flags.push_back(message["flag"].asInt());
            // The game asks for the result at once, and minds the socket no more.
            if (flags.back() == 7401) return;
            refused = refused || flags.back() == 5002;
            if (flags.back() == 8000 && !keptAlive.empty()) {
                slowestKeepAlive = std::max(slowestKeepAlive, Clock::now() - keptAlive.front());
                keptAlive.pop_front();
            }
        }
    }

    bool heard(int flag) const { return std::ranges::count(flags, flag) > 0; }

    std::string ticket;
    /// Of its socket, when not the system's own.
    int receiveBuffer = 0;
    std::optional<BattleSocket> socket;
    std::vector<int> flags;
    bool refused = false;
    int reconnections = 0;
    Json::Value result;
    int beats = 0;
    /// When each keep-alive that the play sent and that is not answered yet went out.
    std::deque<Clock::time_point> keptAlive;
    Clock::duration slowestKeepAlive{};
};

/// Connections from addresses of their own, each sending its request again as soon as it has an answer and is hung up
/// on, until it is stopped or 30 s are up.
class Crowd {
public:
    static constexpr char kAddress[] = "127.0.0.3";

    /// With one connection for each request, from the addresses in turn; from `kAddress` when none are given.
    Crowd(int port, std::vector<std::string> requests, std::vector<std::string> addresses = {})
        : m_addresses(addresses.empty() ? std::vector<std::string>{kAddress} : std::move(addresses)),
          m_thread([this, port, requests = std::move(requests)](std::stop_token stop) { run(stop, port, requests); }) {}

    int answered() const { return m_answered; }
    int refused() const { return m_refused; }

private:
    void run(std::stop_token stop, int port, const std::vector<std::string>& requests) {
        std::vector<pollfd> connections(requests.size());
        const auto open = [&](std::size_t one) {
            const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{AF_INET, 0, {}};
            inet_pton(AF_INET, m_addresses[one % m_addresses.size()].c_str(), &address.sin_addr);
            bind(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
            address.sin_port = htons(port);
            connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            send(connection, requests[one].data(), requests[one].size(), MSG_NOSIGNAL);
            connections[one] = {.fd = connection, .events = POLLIN, .revents = 0};
        };
        for (std::size_t one = 0; one < requests.size(); ++one) open(one);
        std::array<char, 65536> skipped{};
        std::vector<bool> heard(requests.size());
        for (const auto end = Clock::now() + 30s; !stop.stop_requested() && Clock::now() < end;) {
            poll(connections.data(), connections.size(), 50);
            for (std::size_t one = 0; one < connections.size(); ++one) {
                if (connections[one].revents == 0) continue;
                const auto read = recv(connections[one].fd, skipped.data(), skipped.size(), MSG_DONTWAIT);
                if (read > 0) {
                    if (!heard[one] && std::string_view(skipped.data(), read).starts_with("HTTP/1.1 503")) ++m_refused;
                    heard[one] = true;
                    continue;
                }
                close(connections[one].fd);
                ++m_answered;
                heard[one] = false;
                open(one);
            }
        }
        for (const pollfd& connection : connections) close(connection.fd);
    }

    const std::vector<std::string> m_addresses;
    std::atomic<int> m_answered = 0;
    std::atomic<int> m_refused = 0;
    std::jthread m_thread;
};

/// The addresses 127.0.4.1 and on.
std::vector<std::string> manyAddresses(int count) {
    std::vector<std::string> addresses;
    for (int one = 1; one <= count; ++one) addresses.push_back("127.0.4." + std::to_string(one));
    return addresses;
}

std::string post(const std::string& command, const std::string& body, const std::string& cookie = "") {
    return "POST /ORBITUNE/" + command + " HTTP/1.1\r\nHost: game.test\r\nCookie: " + cookie +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// A seal that takes the server the work of a real one before it is found broken.
std::string brokenSeal() {
    std::string data;
    for (int group = 0; group < 85; ++group) data += "ERER";
    return R"(msg={"data": ")" + data + R"(EQ==", "verify": "x"})";
}

/// How late the machine wakes a thread of this process that sleeps a little, at worst since it began: what a loaded
/// machine adds to every wait, whatever the server does.
class Stalls {
public:
    std::chrono::milliseconds worst() const { return std::chrono::milliseconds(m_worst.load()); }

private:
    std::atomic<std::chrono::milliseconds::rep> m_worst = 0;
    std::jthread m_thread{[this](std::stop_token stop) {
        while (!stop.stop_requested()) {
            const auto slept = Clock::now();
            std::this_thread::sleep_for(10ms);
            const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - slept - 10ms);
            m_worst = std::max(m_worst.load(), late.count());
        }
    }};
};

/// The median time of a few requests, one after another, with nothing else waiting.
Clock::duration alone(const std::function<void()>& ask) {
    std::vector<Clock::duration> times;
    for (int one = 0; one < 15; ++one) {
        const auto asked = Clock::now();
        ask();
        times.push_back(Clock::now() - asked);
    }
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

class Fairness : public ServerTest {
protected:
    /// Matches the two and starts their battle.
    static void start(Contestant& first, Contestant& second) {
        first.enter();
        second.enter();
        first.socket->send(500);
        EXPECT_EQ(first.socket->nextFlag(), 6000);
        second.socket->send(500);
        EXPECT_EQ(second.socket->nextFlag(), 6000);
        for (Contestant* each : {&first, &second}) EXPECT_EQ(each->socket->nextFlag(), 7001);
        for (Contestant* each : {&first, &second}) each->socket->send(502);
        for (Contestant* each : {&first, &second}) EXPECT_EQ(each->socket->nextFlag(), 7201);
    }

    /// Both play for the while and finish, Ann ahead; each hears the end on the socket he began with.
    static void playToTheEnd(Contestant& ann, Contestant& bob, Clock::duration playing) {
        std::jthread other([&] {
            bob.play(Clock::now() + playing);
            bob.finish(8);
        });
        ann.play(Clock::now() + playing);
        ann.finish(10);
        other.join();
        for (const Contestant* each : {&ann, &bob}) {
            EXPECT_FALSE(each->refused) << each->flags.size() << " messages heard";
            EXPECT_TRUE(each->heard(7401));
            EXPECT_EQ(each->reconnections, 0);
        }
        EXPECT_THAT(ann.result, Has(R"({"result": 2000, "win": true})"));
        EXPECT_THAT(bob.result, Has(R"({"result": 2000, "win": false})"));
    }

    void signIn(Contestant& contestant, const std::string& nick) const {
        static_cast<Client&>(contestant) = guest(nick);
    }

    /// Makes chart 1 a long one: each "Charts" for it keeps the game busy for a while.
    void lengthenChart(int notes) {
        std::ofstream chart(options.contentFolder / "charts/1.json");
        chart << "[";
        for (int note = 0; note < notes; ++note) chart << (note ? "," : "") << R"({"line": 3, "time": 1.5})";
        chart << "]";
    }
};

using orbit::test::inANetworkOfItsOwn;
using orbit::test::Outage;

TEST_F(Fairness, APlayerWhoseLinkIsDownForAWhileKeepsHisBattle) {
    running.reset();
    const bool ran = inANetworkOfItsOwn([&] {
        restart();
        struct Pair {
            std::chrono::seconds outage;
            Contestant ann, bob;
        };
        std::deque<Pair> battles;
        for (const auto outage : {5s, 12s, 20s}) {
            Pair& battle = battles.emplace_back();
            battle.outage = outage;
            signIn(battle.ann, "Ann" + std::to_string(outage.count()));
            signIn(battle.bob, "Bob" + std::to_string(outage.count()));
            start(battle.ann, battle.bob);
        }
        {
            std::vector<std::jthread> threads;
            for (Pair& battle : battles) {
                // Long enough after the outage for the system's retransmission, which waits longer after each try.
                const auto end = Clock::now() + 3s + battle.outage + 10s;
                threads.emplace_back([&, end] {
                    battle.ann.play(end);
                    battle.ann.finish(10);
                });
                threads.emplace_back([&, end] {
                    battle.bob.play(end);
                    battle.bob.finish(8);
                });
                threads.emplace_back([&] {
                    std::this_thread::sleep_for(3s);
                    const Outage outage({battle.ann.socket->localPort()});
                    std::this_thread::sleep_for(battle.outage);
                });
            }
        }
        for (const Pair& battle : battles) {
            const std::string name = std::to_string(battle.outage.count()) + " s";
            EXPECT_FALSE(battle.ann.refused) << name;
            EXPECT_TRUE(battle.ann.heard(7401) && battle.bob.heard(7401)) << name;
            EXPECT_THAT(battle.ann.result, Has(R"({"result": 2000, "win": true})")) << name;
            EXPECT_THAT(battle.bob.result, Has(R"({"result": 2000, "win": false})")) << name;
        }
        running.reset();
    });
    if (!ran) GTEST_SKIP() << "this machine lets the test make no network namespace, or has no nft";
}

TEST_F(Fairness, StrangersWhoseLinkIsDownAreStillCut) {
    running.reset();
    const bool ran = inANetworkOfItsOwn([&] {
        restart();
        std::deque<BattleSocket> strangers;
        std::vector<int> ports;
        for (int one = 0; one < 32; ++one) ports.push_back(strangers.emplace_back(running->port()).localPort());
        const Outage outage(ports);
        const auto began = Clock::now();
        const auto opens = [&] {
            Connection connection(running->port());
            connection.write(kSocketRequest);
            return connection.read(12) == "HTTP/1.1 101";
        };
        while (!opens() && Clock::now() - began < 20s) std::this_thread::sleep_for(200ms);
        EXPECT_LT(Clock::now() - began, 10s);
        running.reset();
    });
    if (!ran) GTEST_SKIP() << "this machine lets the test make no network namespace, or has no nft";
}

TEST_F(Fairness, AFloodOfRequestsCostsTheBattleAndThePingsNothing) {
    lengthenChart(2000);
    options.patience.silence = 2s;
    restart();
    Contestant ann, bob;
    signIn(ann, "Ann");
    signIn(bob, "Bob");
    start(ann, bob);
    Client flooder = guest("Flooder");
    Client cyd = guest("Cyd");
    {
        const auto asked = Clock::now();
        EXPECT_EQ(flooder.post("Charts", R"(msg={"chartidx": 1})")["result"], kOk);
        std::cout << "one chart takes " << (Clock::now() - asked) / 1ms << " ms\n";
    }

    std::vector<std::jthread> threads;
    threads.emplace_back([&] { ann.play(Clock::now() + 8s); });
    threads.emplace_back([&] { bob.play(Clock::now() + 8s); });
    for (int thread = 0; thread < 8; ++thread) {
        threads.emplace_back([&] {
            // Each request is given up as soon as it is sent.
            const std::string body = R"(msg={"chartidx": 1})";
            const std::string request =
                "POST /ORBITUNE/Charts HTTP/1.1\r\nHost: game.test\r\nCookie: " + flooder.cookie +
                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
            for (int one = 0; one < 375; ++one) Connection(flooder.port).write(request);
        });
    }
    const Stalls stalls;
    auto slowest = 0ms;
    int pings = 0;
    for (const auto end = Clock::now() + 6s; Clock::now() < end; std::this_thread::sleep_for(50ms), ++pings) {
        const auto asked = Clock::now();
        EXPECT_EQ(cyd.resultOf("Ping"), kOk);
        slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked));
    }
    threads.clear();
    // A Ping waits for one of the flood's charts at most, and for what the machine holds up.
    EXPECT_LT(slowest, 1s + stalls.worst()) << pings << " pings, stalls of " << stalls.worst() / 1ms << " ms";

    std::jthread other([&] { bob.finish(8); });
    ann.finish(10);
    other.join();
    EXPECT_FALSE(ann.refused || bob.refused);
    EXPECT_THAT(ann.result, Has(R"({"result": 2000, "win": true})"));
    EXPECT_THAT(bob.result, Has(R"({"result": 2000, "win": false})"));
}

/// Three requests of one session at once, as a screen sends them; how many were not answered 200.
int refusedOfThree(int port, const std::string& cookie) {
    std::atomic<int> refused = 0;
    std::vector<std::jthread> screen;
    for (const char* command : {"SongsList", "ItemList", "AvatarInven"}) {
        screen.emplace_back([&, command] {
            if (http(port, std::string("POST /ORBITUNE/") + command, "msg=null\n", cookie).status != 200) ++refused;
        });
    }
    screen.clear();
    return refused;
}

/// Strangers that keep the game busy, sessions that each have as many requests in as they may, cookies that name no
/// session, and crowds of players and strangers that each hold no more than their share: beside each crowd an honest
/// player is answered promptly, one whose screen sends three at once is never refused, an honest battle ends, and a
/// newcomer signs up.
TEST_F(Fairness, ACrowdCostsTheHonestNothing) {
    lengthenChart(300);
    restart();
    std::vector<Client> guests;
    for (int one = 0; one < 400; ++one) guests.push_back(guest("Guest" + std::to_string(one)));
    // The crowds that share the server fairly are as large as it serves in half a second, measured in this run, so
    // that a slow machine makes them smaller rather than the server behind.
    const auto songs = alone([&] { guests[0].post("SongsList", "msg=null\n"); });
    const auto seal = alone([&] { http(running->port(), "POST /ORBITUNE/SongsList", brokenSeal()); });
    const auto fit = [](Clock::duration each, int most) { return std::clamp(static_cast<int>(500ms / each), 1, most); };
    const int single = fit(songs, 400), doubled = fit(2 * songs, 150), players = fit(8 * songs, 38);
    const int addresses = fit(seal, 300);
    std::cout << "one song list takes " << songs / 1us << " us, one seal " << seal / 1us << " us\n";

    std::mt19937 random(7);
    struct Row {
        const char* name;
        std::vector<std::string> requests, addresses;
        /// Whether each of the crowd holds no more than its share, and so is never refused either.
        bool fair = false;
    };
    std::vector<Row> rows(7);
    rows[0].name = "strangers";
    rows[1].name = "sessions at their bound";
    rows[2].name = "made-up cookies";
    for (int one = 0; one < 300; ++one) {
        rows[0].requests.push_back(post("SongsList", brokenSeal()));
        rows[2].requests.push_back(post("SongsList", brokenSeal(), "session=" + std::to_string(random())));
    }
    for (int one = 0; one < 256; ++one) {
        rows[1].requests.push_back(post("Charts", R"(msg={"chartidx": 1})", guests[one / 8].cookie));
    }
    const std::string songsList = "msg=null\n";
    rows[3] = {.name = "guests with one each", .fair = true};
    for (int one = 0; one < single; ++one) rows[3].requests.push_back(post("SongsList", songsList, guests[one].cookie));
    rows[4] = {.name = "guests with two each", .fair = true};
    for (int one = 0; one < 2 * doubled; ++one) {
        rows[4].requests.push_back(post("SongsList", songsList, guests[one / 2].cookie));
    }
    rows[5] = {.name = "players on eight devices", .fair = true};
    for (int player = 0; player < players; ++player) {
        rows[5].requests.push_back(post("SongsList", songsList, guests[player].cookie));
        for (int device = 1; device < 8; ++device) {
            Client another{.port = running->port(), .uuid = guests[player].uuid};
            another.signInAgain();
            rows[5].requests.push_back(post("SongsList", songsList, another.cookie));
        }
    }
    rows[6] = {.name = "strangers from as many addresses", .fair = true};
    for (int one = 0; one < addresses; ++one) {
        rows[6].requests.push_back(post("SongsList", brokenSeal()));
        rows[6].addresses.push_back("127.0." + std::to_string(1 + one / 250) + "." + std::to_string(1 + one % 250));
    }

    Client cyd = guest("Cyd");
    const Client eve = guest("Eve");
    int round = 0;
    for (const Row& row : rows) {
        const std::string suffix = std::to_string(++round);
        Contestant ann, bob;
        signIn(ann, "Ann" + suffix);
        signIn(bob, "Bob" + suffix);
        start(ann, bob);
        const Crowd crowd(running->port(), row.requests, row.addresses);
        std::jthread playing([&] { bob.play(Clock::now() + 3s); });
        ann.play(Clock::now() + 1s);

        // A round of any crowd takes half a second at most, and a newcomer waits for one at each of his two
        // requests.
        const Stalls signUpStalls;
        const auto asked = Clock::now();
        EXPECT_EQ(stranger().post("Device", "")["result"], kOk) << row.name;
        guest("Dee" + suffix);
        EXPECT_LT(Clock::now() - asked, 2s + 2 * signUpStalls.worst()) << row.name;
        std::atomic<int> screenRefused = 0;
        std::jthread screens([&](std::stop_token stop) {
            while (!stop.stop_requested()) {
                screenRefused += refusedOfThree(running->port(), eve.cookie);
                std::this_thread::sleep_for(200ms);
            }
        });
        const Stalls stalls;
        auto slowest = 0ms;
        for (const auto end = Clock::now() + 2s; Clock::now() < end; std::this_thread::sleep_for(50ms)) {
            const auto pinged = Clock::now();
            EXPECT_EQ(cyd.resultOf("Ping"), kOk) << row.name;
            slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pinged));
        }
        screens.request_stop();
        screens.join();
        EXPECT_LT(slowest, 1s + stalls.worst()) << row.name << ", stalls of " << stalls.worst() / 1ms << " ms";
        EXPECT_EQ(screenRefused, 0) << row.name;
        playing.join();
        std::jthread finishing([&] { bob.finish(8); });
        ann.finish(10);
        finishing.join();
        EXPECT_FALSE(ann.refused || bob.refused) << row.name;
        EXPECT_THAT(ann.result, Has(R"({"result": 2000, "win": true})")) << row.name;
        EXPECT_THAT(bob.result, Has(R"({"result": 2000, "win": false})")) << row.name;
        EXPECT_GT(crowd.answered(), static_cast<int>(row.requests.size())) << row.name;
        EXPECT_TRUE(!row.fair || crowd.refused() == 0) << row.name << ": " << crowd.refused() << " refused";
    }
}

/// Every socket place holds a player who sends his counts ten times a second, beside a session that keeps the game
/// busy: what waits is heard all together in the battles' next turn, and nobody seems silent while his messages wait.
TEST_F(Fairness, EveryBattleIsHeardBesideABusySession) {
    lengthenChart(4000);
    options.patience.silence = 2s;
    restart();
    std::deque<Contestant> players(32);
    for (std::size_t one = 0; one < players.size(); one += 2) {
        signIn(players[one], "Ann" + std::to_string(one));
        signIn(players[one + 1], "Bob" + std::to_string(one));
        start(players[one], players[one + 1]);
    }
    const Client busy = guest("Busy");
    const Crowd crowd(running->port(), std::vector(8, post("Charts", R"(msg={"chartidx": 1})", busy.cookie)));
    const Stalls stalls;
    {
        std::vector<std::jthread> threads;
        const auto end = Clock::now() + 6s;
        for (Contestant& player : players) threads.emplace_back([&] { player.play(end, 100ms, 5); });
    }
    for (const Contestant& player : players) {
        EXPECT_FALSE(player.refused) << player.flags.size() << " messages heard";
        EXPECT_LT(player.slowestKeepAlive, 1s + stalls.worst()) << "stalls of " << stalls.worst() / 1ms << " ms";
    }
    EXPECT_GT(crowd.answered(), 8);
    // Its next request comes as soon as it has an answer, and it still has no more than it may.
    EXPECT_EQ(crowd.refused(), 0);
}

/// Strangers that open their sockets again as soon as they are hung up on, with no more places than they: players on
/// slow links are still seated, and play to their results.
TEST_F(Fairness, PlayersOnSlowLinksAreSeatedBesideStrangersThatReopenAtOnce) {
    options.socketPlaces = 32;
    restart();
    const Crowd strangers(running->port(), std::vector<std::string>(40, kSocketRequest));
    std::this_thread::sleep_for(500ms);
    const SlowLink annsLink(running->port(), 25ms, SlowLink::kAnyPace, "127.0.0.2");
    const SlowLink bobsLink(running->port(), 150ms, SlowLink::kAnyPace, "127.0.0.4");
    Contestant ann, bob;
    signIn(ann, "Ann");
    signIn(bob, "Bob");
    ann.port = annsLink.port();
    bob.port = bobsLink.port();
    start(ann, bob);
    playToTheEnd(ann, bob, 3s);
    EXPECT_GT(strangers.answered(), 40);
}

/// Sockets whose tickets move on at once, guests that take new tickets on new sockets and never search, and matched
/// pairs that never load: an honest player opens his socket beside each.
TEST_F(Fairness, HonestSocketsOpenBesideEveryCrowdOfSockets) {
    options.patience.search = 1500ms;
    restart();
    const auto ticketOf = [](Client& client) {
        client.ask("GamePlay", R"({"chartidx": 1})");
        return client.ask("Mating", R"({"private": false})")["uuid"].asString();
    };
    const auto movingTickets = [&](std::stop_token stop, Client guest) {
        const std::string ticket = ticketOf(guest);
        std::deque<BattleSocket> sockets;
        while (!stop.stop_requested()) {
            sockets.emplace_back(guest.port, ticket, 0, Crowd::kAddress);
            std::this_thread::sleep_for(50ms);
        }
    };
    const auto idleTickets = [&](std::stop_token stop, Client guest) {
        std::deque<BattleSocket> sockets;
        while (!stop.stop_requested()) {
            sockets.emplace_back(guest.port, ticketOf(guest), 0, Crowd::kAddress);
            for (int beat = 0; beat < 12 && !stop.stop_requested(); ++beat) std::this_thread::sleep_for(100ms);
        }
    };
    const auto neverLoading = [&](std::stop_token stop, Client guest) {
        BattleSocket socket(guest.port, ticketOf(guest), 0, Crowd::kAddress);
        socket.send(500);
        while (!stop.stop_requested()) {
            socket.send(200);
            std::this_thread::sleep_for(500ms);
        }
    };
    const std::pair<const char*, std::pair<int, std::function<void(std::stop_token, Client)>>> crowds[] = {
        {"tickets moved on every 0.05 s", {2, movingTickets}},
        {"new tickets on new sockets, and no search", {40, idleTickets}},
        {"matched pairs that never load", {32, neverLoading}},
    };
    int round = 0;
    for (const auto& [name, crowd] : crowds) {
        // Each comes once, and so has no place of his own to take over.
        std::deque<Client> honest;
        for (int one = 0; one < 40; ++one) honest.push_back(guest("Cyd" + std::to_string(round * 100 + one)));
        std::vector<Client> guests;
        for (int one = 0; one < crowd.first; ++one) {
            guests.push_back(guest("Guest" + std::to_string(round * 100 + one)));
        }
        ++round;
        int opened = 0;
        int tried = 0;
        {
            std::vector<std::jthread> threads;
            for (const Client& one : guests) threads.emplace_back(crowd.second, one);
            std::this_thread::sleep_for(1s);
            for (Client& cyd : honest) {
                ++tried;
                BattleSocket socket(cyd.port, ticketOf(cyd), 0, "127.0.0.2");
                if (socket.nextFlag() == 5001) {
                    socket.send(500);
                    opened += socket.nextFlag() == 6000;
                }
                std::this_thread::sleep_for(100ms);
            }
        }
        std::cout << name << ": " << opened << " of " << tried << " honest sockets opened\n";
        EXPECT_GE(opened * 10, tried * 9) << name;
    }
}

/// Once a battle is settled its sockets may give their places up, but only once they have told their players so. Here
/// Bob reads nothing for a while from Ann's last burst of counts on, so that his link is full and his 7401 waits in the
/// server, beside strangers that reopen at once.
TEST_F(Fairness, TheEndOfABattleReachesBothPlayersBesideStrangersThatReopenAtOnce) {
    // More than the server's side of Bob's link and his own small window hold, about 1,150 here; within what a seat
    // may send at once.
    constexpr int kCounts = 1500;
    options.socketPlaces = 32;
    restart();
    // They leave the strangers few places, so that one that becomes a stranger soon yields.
    std::deque<BattleSocket> seated;
    for (int one = 0; one < 28; ++one) {
        Client player = guest("Seated" + std::to_string(one));
        player.ask("GamePlay", R"({"chartidx": 1})");
        seated.emplace_back(player.port, player.ask("Mating", R"({"private": false})")["uuid"].asString());
        seated.back().send(500);
    }
    Contestant ann, bob;
    bob.receiveBuffer = 4096;
    signIn(ann, "Ann");
    signIn(bob, "Bob");
    start(ann, bob);
    const Crowd strangers(running->port(), std::vector<std::string>(10, kSocketRequest), manyAddresses(10));
    for (int count = 0; count < kCounts; ++count) ann.socket->send(503, counts(count % 10, 0));
    bob.socket->send(504, counts(8, 2));
    ann.finish(10);
    std::this_thread::sleep_for(3s);
    bob.hear(Clock::now() + 10s);
    for (const Contestant* each : {&ann, &bob}) {
        EXPECT_TRUE(each->heard(7401)) << each->flags.size() << " messages heard";
        EXPECT_EQ(each->reconnections, 0);
    }
    EXPECT_THAT(ann.result, Has(R"({"result": 2000, "win": true})"));
    EXPECT_THAT(bob.ask("MatingEnd"), Has(R"({"result": 2000, "win": false})"));
}

}  // namespace
}  // namespace server::test
