#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <sstream>
#include <thread>

#include "Fixture.h"
#include "server/web/UploadPlaces.h"
#include "server/web/WebServer.h"

namespace server::test {
namespace {

using namespace std::chrono_literals;
using Web = ServerTest;
using Clock = std::chrono::steady_clock;

constexpr int kAccepted = 5001;
/// Bytes, for a peer that soon stops taking what it is sent.
constexpr int kSmallWindow = 4096;

std::string socketRequest(const std::string& key, const std::string& version = "13") {
    return "GET /ORBITUNE/Server HTTP/1.1\r\nHost: game.test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: " +
           key + "\r\nSec-WebSocket-Version: " + version + "\r\n\r\n";
}

std::string ticketFor(Client& player) {
    player.ask("GamePlay", R"({"chartidx": 1})");
    return player.ask("Mating", R"({"private": false})")["uuid"].asString();
}

/// The line that begins a chunk.
std::string chunkSize(std::size_t size) {
    std::ostringstream line;
    line << std::hex << size << "\r\n";
    return line.str();
}

/// The longest that one of the player's Pings, asked one after another for so long, waited for its answer.
std::chrono::milliseconds slowestPing(Client& player, Clock::duration during) {
    const auto started = Clock::now();
    auto slowest = std::chrono::milliseconds(0);
    while (Clock::now() - started < during) {
        const auto asked = Clock::now();
        EXPECT_EQ(player.resultOf("Ping"), kOk);
        slowest = std::max(slowest, std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - asked));
    }
    return slowest;
}

/// The Twitter stand-in's form, signed as the game signs it: every field, in the order of their names.
std::string signedForm(const std::map<std::string, std::string>& fields, const std::string& path,
                       const std::string& key) {
    std::string form, base = "POST&" + percentEncoded("http://game.test:8080/twitter/" + path) + "&";
    for (const auto& [name, value] : fields) {
        const std::string pair = percentEncoded(name) + "=" + percentEncoded(value);
        base += (form.empty() ? "" : "%26") + percentEncoded(pair);
        form += pair + "&";
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(base.data()),
         base.size(), digest, &size);
    unsigned char signature[64];
    const int length = EVP_EncodeBlock(signature, digest, static_cast<int>(size));
    return form +
           "oauth_signature=" + percentEncoded({reinterpret_cast<char*>(signature), static_cast<std::size_t>(length)});
}

/// A player signed in to the Twitter stand-in, who shares pictures there.
class Sharer {
public:
    Sharer(int port, const Registrations& app) : m_app(app) {
        const std::string asked =
            http(port, "POST /twitter/oauth/request_token", sign("oauth/request_token", {}, "")).body;
        const std::string token = formField(asked, "oauth_token");
        const std::string allowed =
            http(port, "POST /twitter/oauth/authorize?oauth_token=" + token, "decision=allow&account=Ann").head;
        const std::size_t verifier = allowed.find("oauth_verifier=");
        const std::string granted =
            http(port, "POST /twitter/oauth/access_token",
                 "oauth_token=" + token + "&" + allowed.substr(verifier, allowed.find("\r\n", verifier) - verifier))
                .body;
        m_token = formField(granted, "oauth_token");
        m_secret = formField(granted, "oauth_token_secret");
    }

    /// The whole request, head and body, as the game writes it at once, with the game's session cookie if it has one.
    std::string upload(std::size_t pictureSize, const std::string& cookie = "") {
        const std::string form =
            sign("1.1/media/upload.json", {{"oauth_token", m_token}, {"media_data", std::string(pictureSize, 'P')}},
                 m_secret);
        return "POST /twitter/1.1/media/upload.json HTTP/1.1\r\nHost: game.test:8080\r\nCookie: " + cookie +
               "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
    }

private:
    std::string sign(const std::string& path, std::map<std::string, std::string> fields,
                     const std::string& tokenSecret) {
        fields.insert({{"oauth_consumer_key", m_app.twitterConsumerKey},
                       {"oauth_signature_method", "HMAC-SHA1"},
                       {"oauth_nonce", std::to_string(++m_nonce)}});
        return signedForm(fields, path, percentEncoded(m_app.twitterConsumerSecret) + "&" + tokenSecret);
    }

    Registrations m_app;
    std::string m_token, m_secret;
    int m_nonce = 0;
};

/// Whether the upload was taken; one that is hung up on was not.
bool isTaken(Connection& upload) {
    try {
        const Answer answer = answerOn(upload);
        return answer.status == 200 && answer.body.find("media_id_string") != std::string::npos;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Whether every connection is hung up on; they are waited for side by side.
bool allHangUp(std::deque<Connection>& connections) {
    std::vector<std::future<bool>> hangUps;
    for (Connection& one : connections)
        hangUps.push_back(std::async(std::launch::async, [&] { return one.hangsUp(); }));
    return std::ranges::all_of(hangUps, [](std::future<bool>& hangUp) { return hangUp.get(); });
}

TEST_F(Web, BrokenHandshakesTakeNoPlace) {
    options.socketPlaces = 32;
    restart();
    const std::string broken[] = {
        socketRequest(std::string(64, 'A')),
        socketRequest(""),
        socketRequest("!!!!!!!!!!!!!!!!!!!!!!=="),
        socketRequest("AAAAAAAAAAAAAAAAAAAAAA==", "12"),
    };
    std::deque<Connection> refused;
    for (int one = 0; one < 42; ++one) {
        refused.emplace_back(running->port()).write(broken[one % std::size(broken)]);
        EXPECT_NE(refused.back().read(12), "HTTP/1.1 101") << one;
    }
    std::deque<Connection> accepted;
    for (int one = 0; one < 32; ++one) {
        // As many from each address as it may have strangers.
        accepted.emplace_back(running->port(), 0, "127.0.3." + std::to_string(one / 8)).write(kSocketRequest);
        EXPECT_EQ(accepted.back().read(12), "HTTP/1.1 101") << one;
    }
}

TEST_F(Web, ATicketHoldsOneSocket) {
    options.patience.ticket = 1s;
    restart();
    Client ann = guest("Ann");
    const std::string ticket = ticketFor(ann);
    std::deque<BattleSocket> sockets;
    for (int one = 0; one < 32; ++one) {
        sockets.emplace_back(ann.port, ticket);
        ASSERT_EQ(sockets.back().nextFlag(), kAccepted) << one;
    }
    std::vector<std::future<bool>> hangUps;
    for (int one = 0; one < 31; ++one) {
        hangUps.push_back(std::async(std::launch::async, [&, one] { return sockets[one].hangsUp(); }));
    }
    EXPECT_TRUE(std::ranges::all_of(hangUps, [](std::future<bool>& hangUp) { return hangUp.get(); }));
    EXPECT_TRUE(sockets.back().isQuiet());

    Client bob = guest("Bob");
    BattleSocket bobs(bob.port, ticketFor(bob));
    EXPECT_EQ(bobs.nextFlag(), kAccepted);
    // Back in the search, a socket is seated no more, and has its patience again.
    EXPECT_EQ(bob.resultOf("GamePlay", R"({"chartidx": 1})"), kOk);
    EXPECT_TRUE(bobs.hangsUp());
}

TEST_F(Web, ALengthIsOnePlainNumber) {
    const std::string before = everything();
    const std::string message = R"(msg={"nick": "Cyd"})";
    for (const std::string length : {"19, 99", "19abc", "+19", "19 19", "19\r\nContent-Length: 19"}) {
        Connection connection(running->port());
        connection.write("POST /ORBITUNE/GuestLogin HTTP/1.1\r\nHost: game.test\r\nContent-Length: " + length +
                         "\r\n\r\n" + message);
        connection.finish();
        EXPECT_EQ(answerOn(connection).status, 400) << length;
    }
    // Chunks are the only coding heard; with any other, what is read is not what was sent.
    for (const std::string coding :
         {"chunked, identity", "gzip", "gzip, chunked", "xchunked", "chunked\r\nTransfer-Encoding: chunked"}) {
        Connection connection(running->port());
        connection.write("POST /ORBITUNE/GuestLogin HTTP/1.1\r\nHost: game.test\r\nTransfer-Encoding: " + coding +
                         "\r\n\r\n13\r\n" + message + "\r\n0\r\n\r\n");
        connection.finish();
        EXPECT_EQ(answerOn(connection).status, 400) << coding;
    }
    EXPECT_EQ(everything(), before);

    Connection chunked(running->port());
    chunked.write(
        "POST /ORBITUNE/GuestLogin HTTP/1.1\r\nHost: game.test\r\nTransfer-Encoding: chunked\r\n\r\n"
        "6\r\nmsg={\"\r\nd\r\nnick\": \"Cyd\"}\r\n0\r\n\r\n");
    const Answer answer = answerOn(chunked);
    if (answer.status != 400) {
        EXPECT_THAT(json(answer.body), Has(R"({"result": 2000})"));
    }
}

/// A field folded onto a further line may be read one way by us and another way by whatever else the request passed.
TEST_F(Web, AFoldedFieldIsRefused) {
    Client ann = guest("Ann");
    const std::string before = everything();
    // A body may hold what would be a fold in a head.
    const std::string message = "msg={\"form\":\r\n 2100}";
    const std::string length = std::to_string(message.size()), cookie = "Cookie: " + ann.cookie + "\r\n";
    const auto purchase = [&](const std::string& fields) {
        Connection connection(running->port());
        connection.write("POST /ORBITUNE/ShopBuyForm HTTP/1.1\r\nHost: game.test\r\n" + fields + "\r\n\r\n" + message);
        return answerOn(connection);
    };
    for (const std::string& fields : {
             cookie + "Content-Length:\r\n " + length,
             cookie + "Content-Length:\r\n\t" + length,
             "Cookie:\r\n " + ann.cookie + "\r\nContent-Length: " + length,
             cookie + "X-Note: a\r\n b\r\nContent-Length: " + length,
         }) {
        EXPECT_EQ(purchase(fields).status, 400) << fields;
    }
    EXPECT_EQ(everything(), before);
    EXPECT_THAT(json(purchase(cookie + "Content-Length: " + length).body), Has(R"({"result": 2000, "zd": 950})"));
}

TEST_F(Web, APeerThatWaitsToBeAskedForTheBodyIsAsked) {
    Connection connection(running->port());
    connection.write(
        "POST /ORBITUNE/Ping HTTP/1.1\r\nHost: game.test\r\nExpect: 100-continue\r\n"
        "Content-Length: 9\r\n\r\n");
    EXPECT_EQ(connection.readHead(), "HTTP/1.1 100 Continue\r\n\r\n");
    connection.write("msg=null\n");
    EXPECT_EQ(answerOn(connection).status, 200);
}

TEST_F(Web, ASlowCrowdHoldsUpNobody) {
    Client ann = guest("Ann");
    const std::string head =
        "POST /ORBITUNE/Ping HTTP/1.1\r\nHost: game.test\r\nCookie: " + ann.cookie + "\r\nContent-Length: 10\r\n\r\n";
    std::deque<Connection> crowd;
    for (int one = 0; one < 200; ++one) {
        crowd.emplace_back(ann.port).write(head + "msg=");
        crowd.emplace_back(ann.port);
    }
    const auto stalled = Clock::now();
    EXPECT_LT(slowestPing(ann, 4s), 1s);
    EXPECT_TRUE(allHangUp(crowd));
    EXPECT_LT(Clock::now() - stalled, 8s);
}

TEST_F(Web, OnlyAFewLargeUploadsAreReadAtOnce) {
    Client ann = guest("Ann");
    std::deque<Connection> uploads;
    for (int one = 0; one < 40; ++one) {
        uploads.emplace_back(ann.port).write(
            "POST /twitter/1.1/media/upload.json HTTP/1.1\r\nHost: game.test\r\nContent-Length: 16000000\r\n\r\n"
            "media_data=");
    }
    EXPECT_EQ(ann.resultOf("Ping"), kOk);
    std::map<int, int> statuses;
    for (Connection& upload : uploads) ++statuses[answerOn(upload).status];
    // The few that are read wait for a body that never comes.
    EXPECT_GE(statuses[503], 32);
    EXPECT_EQ(statuses[503] + statuses[400], 40);
    EXPECT_EQ(ann.resultOf("Ping"), kOk);
}

/// Uploads that come in bursts, head and body at once as the game sends them, beside heads that announce a large body
/// and send nothing, or a byte or two of it: a few renewed every few seconds, or many renewed as soon as they are
/// answered; and beside bodies that do come, but too slowly to come whole in time.
TEST_F(Web, UploadsThatComeWholeGetInBesideHeadsThatStall) {
    constexpr int kUploads = 40, kBurst = 8;
    constexpr char kElsewhere[] = "127.0.0.3";
    const std::string stalled =
        "POST /twitter/1.1/media/upload.json HTTP/1.1\r\nHost: game.test\r\nContent-Length: 16000000\r\n\r\n";
    const auto renewedEvery3s = [&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            std::deque<Connection> four;
            for (int one = 0; one < 4; ++one) four.emplace_back(running->port()).write(stalled);
            for (auto renewal = Clock::now() + 3s; Clock::now() < renewal && !stop.stop_requested();)
                std::this_thread::sleep_for(20ms);
        }
    };
    const auto renewedAtOnce = [&](const std::string& firstBytes) {
        return [&, firstBytes](std::stop_token stop) {
            while (!stop.stop_requested()) {
                Connection head(running->port());
                head.write(stalled + firstBytes);
                while (!stop.stop_requested() && !head.isCut(50ms)) {
                }
                std::this_thread::sleep_for(10ms);
            }
        };
    };
    // A tenth of so many bytes a second.
    const auto trickled = [&](std::size_t tenth, const char* from) {
        return [&, tenth, from](std::stop_token stop) {
            while (!stop.stop_requested()) {
                Connection head(running->port(), 0, from);
                head.write(stalled);
                while (!stop.stop_requested() && head.write(std::string(tenth, 'P')) && !head.isReadable(100ms)) {
                }
            }
        };
    };
    const struct {
        const char* beside;
        int stallers;
        std::function<void(std::stop_token)> stall;
    } cases[] = {
        {"nobody", 0, {}},
        {"four heads renewed every 3 s", 1, renewedEvery3s},
        {"heads renewed at once", 8, renewedAtOnce("")},
        {"a few heads with a byte of body", 4, renewedAtOnce("m")},
        {"heads with a byte of body", 8, renewedAtOnce("m")},
        {"many heads with a byte of body", 36, renewedAtOnce("m")},
        {"heads with the form's first 11 bytes", 14, renewedAtOnce("media_data=")},
        {"bodies that trickle", 8, trickled(6'400, kLoopback)},
        {"bodies from another address that come at 300 KB/s, too slowly to come whole in time", 8,
         trickled(30'000, kElsewhere)},
    };
    Sharer ann(running->port(), options.registrations);
    // A burst is of as many players, each of whose requests are served one at a time.
    std::vector<std::string> sessions;
    for (int one = 0; one < kBurst; ++one) sessions.push_back(guest("Sharer" + std::to_string(one)).cookie);
    for (const auto& [beside, stallers, stall] : cases) {
        std::vector<std::string> requests;
        for (int one = 0; one < kUploads; ++one) requests.push_back(ann.upload(140'000, sessions[one % kBurst]));
        std::vector<std::jthread> stalling;
        for (int one = 0; one < stallers; ++one) stalling.emplace_back(stall);
        std::this_thread::sleep_for(500ms);

        std::vector<std::future<bool>> uploads;
        for (int one = 0; one < kUploads; ++one) {
            if (one > 0 && one % kBurst == 0) std::this_thread::sleep_for(500ms);
            uploads.push_back(std::async(std::launch::async, [&, one] {
                Connection upload(running->port());
                upload.write(requests[one]);
                return isTaken(upload);
            }));
        }
        const auto taken = std::ranges::count_if(uploads, [](std::future<bool>& upload) { return upload.get(); });
        EXPECT_GE(taken, 36) << beside;
    }
}

/// Rounds of the largest uploads, a few at once: what the server holds at its most does not grow with each round.
TEST_F(Web, TheMemoryOfLargeBodiesIsGivenBackOnceTheyAreHeard) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers keep memory of their own";
#endif
    constexpr int kRounds = 4;
    constexpr std::size_t kPicture = 4 << 20;
    const Program program(options);
    Sharer ann(program.port, options.registrations);
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::string> requests;
        for (int one = 0; one < UploadPlaces::kMost; ++one) requests.push_back(ann.upload(kPicture));
        std::vector<std::future<bool>> uploads;
        for (const std::string& request : requests) {
            uploads.push_back(std::async(std::launch::async, [&] {
                Connection upload(program.port);
                upload.write(request);
                return isTaken(upload);
            }));
        }
        for (std::future<bool>& upload : uploads) EXPECT_TRUE(upload.get());
    }
    // Four bodies read and heard at once, and the server's own 12 MB or so; the allocator used to keep another 20 MB
    // after four rounds, and more with each.
    EXPECT_LT(program.peakMemory(), 40'000);
}

/// Strangers whose pongs are never read, while they hold every place.
TEST_F(Web, StrangersThatDoNotReadLeaveTheirPlaces) {
    std::deque<BattleSocket> deaf;
    for (int one = 0; one < 32; ++one) deaf.emplace_back(running->port(), kSmallWindow);
    std::vector<std::future<void>> stalling;
    for (BattleSocket& socket : deaf) stalling.push_back(std::async(std::launch::async, [&] { socket.stopReading(); }));
    for (std::future<void>& stalled : stalling) stalled.get();

    const auto stalled = Clock::now();
    bool opened = false;
    while (!opened && Clock::now() - stalled < 10s) {
        Connection connection(running->port());
        connection.write(kSocketRequest);
        opened = connection.read(12) == "HTTP/1.1 101";
        if (!opened) std::this_thread::sleep_for(200ms);
    }
    EXPECT_TRUE(opened);
    for (BattleSocket& socket : deaf) EXPECT_TRUE(socket.isCut(10s));
}

TEST_F(Web, ATicketHoldsOneSocketHoweverTheOldOneBehaves) {
    Client ann = guest("Ann");
    const std::string ticket = ticketFor(ann);
    BattleSocket old(ann.port, ticket, kSmallWindow);
    ASSERT_EQ(old.nextFlag(), kAccepted);
    old.stopReading();
    BattleSocket newer(ann.port, ticket);
    EXPECT_EQ(newer.nextFlag(), kAccepted);
    EXPECT_TRUE(old.isCut(8s));
    EXPECT_TRUE(newer.isQuiet());
}

/// Sockets that send more than the game can hear, each message a job of its own for the handlers.
TEST_F(Web, BusySocketsHoldUpNoRequest) {
    Client ann = guest("Ann");
    const std::string ignored = R"({"flag": 1, "pad": ")" + std::string(16000, 'x') + "\"}";
    std::atomic<bool> flooding = true;
    std::deque<BattleSocket> busy;
    std::vector<std::jthread> flooders;
    for (int one = 0; one < 20; ++one) {
        BattleSocket& socket = busy.emplace_back(ann.port);
        flooders.emplace_back([&] {
            while (flooding && socket.repeat(ignored, 4)) {
            }
        });
    }
    // Within the time that a socket with no ticket has.
    EXPECT_LT(slowestPing(ann, 4s), 1s);
    flooding = false;
}

/// Everything but the body's data counts against the head's limit, whether the route's body is small or large.
TEST_F(Web, FramingBeyondTheHeadsLimitIsRefused) {
    const std::string before = everything();
    const std::string message = R"(msg={"nick": "Cyd"})";
    const std::string manyChunks = [&] {
        std::string chunks;
        for (char letter : message) chunks += "1;extension=abcdefghij\r\n" + std::string(1, letter) + "\r\n";
        std::string filler;
        for (int chunk = 0; chunk < 1500; ++chunk) filler += "0000001;e\r\n \r\n";
        return chunks + filler;
    }();
    const std::pair<std::string, std::string> cases[] = {
        {"/ORBITUNE/GuestLogin", "13\r\n" + message + "\r\n0\r\nX-Long: " + std::string(65534, 'v') + "\r\n\r\n"},
        {"/ORBITUNE/GuestLogin", "13\r\n" + message + "\r\n0\r\n" + std::string(70000, 'n') + ": v\r\n\r\n"},
        {"/nothing", "13\r\n" + message + "\r\n0\r\nX-Long: " + std::string(65534, 'v') + "\r\n\r\n"},
        {"/ORBITUNE/GuestLogin", "13;" + std::string(1000000, 'e') + "\r\n" + message + "\r\n0\r\n\r\n"},
        {"/ORBITUNE/GuestLogin", "13\r\n" + message + "\r\n0\r\n" +
                                     [] {
                                         std::string trailer;
                                         for (int line = 0; line < 40; ++line)
                                             trailer +=
                                                 "X-" + std::to_string(line) + ": " + std::string(500, 'v') + "\r\n";
                                         return trailer;
                                     }() +
                                     "\r\n"},
        {"/ORBITUNE/GuestLogin", manyChunks + "0\r\n\r\n"},
        {"/twitter/1.1/media/upload.json", "13;" + std::string(100000, 'e') + "\r\n" + message + "\r\n0\r\n\r\n"},
    };
    for (const auto& [path, body] : cases) {
        Connection connection(running->port());
        connection.write("POST " + path + " HTTP/1.1\r\nHost: game.test\r\nTransfer-Encoding: chunked\r\n\r\n" + body);
        connection.finish();
        EXPECT_EQ(answerOn(connection).status, 400) << path << " " << body.size();
    }
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(guest("Dee").resultOf("Ping"), kOk);
}

TEST(Http, CookiesAndFormFieldsAreFoundByTheirWholeName) {
    const Request request{.cookies = R"(xsession=no; Session="yes"; last=1)"};
    EXPECT_EQ(request.cookie("session"), "yes");
    EXPECT_EQ(request.cookie("last"), "1");
    EXPECT_EQ(request.cookie("other"), "");
    const std::string form = "xmsg=no&MSG=a+b%21%zz%4&empty=";
    EXPECT_EQ(formField(form, "msg"), "a b!%zz%4");
    EXPECT_EQ(formField(form, "empty"), "");
    EXPECT_EQ(formField(form, "other"), "");
}

/// A server whose one route answers with the size of the body, up to 16 MB of it.
class Sizes : public ::testing::Test {
protected:
    static constexpr std::size_t kLargest = 16'000'000;

    Answer post(const std::string& framing, const std::string& body) const {
        Connection connection(web.port());
        connection.write("POST /size HTTP/1.1\r\nHost: a\r\n" + framing + "\r\n\r\n" + body);
        return answerOn(connection);
    }

    WebServer web{
        "127.0.0.1",
        0,
        {{"POST", "/size", [](const Request& request) { return Response{.body = std::to_string(request.body.size())}; },
          kLargest}},
        SocketRoute{}};
};

TEST_F(Sizes, OnlyTheBodyMayBeLarge) {
    const std::string data(3'000'000, 'd');
    EXPECT_EQ(post("Content-Length: 3000000", data).body, "3000000");
    std::string chunks;
    for (std::size_t at = 0; at < data.size(); at += 65536) {
        const std::string chunk = data.substr(at, 65536);
        chunks += chunkSize(chunk.size()) + chunk + "\r\n";
    }
    EXPECT_EQ(post("Transfer-Encoding: chunked", chunks + "0\r\n\r\n").body, "3000000");
    EXPECT_EQ(post("Transfer-Encoding: chunked", "3;" + std::string(20000, 'e') + "\r\nabc\r\n0\r\n\r\n").status, 400);
}

/// Each refusal is heard, and its connection read a while longer; meanwhile its place is another's.
TEST_F(Sizes, ARefusedLargeBodyGivesItsPlaceBackAtOnce) {
    for (const std::string& refused : {std::string("zz\r\n"), chunkSize(kLargest + 1)}) {
        std::deque<Connection> refusedOnes;
        for (int one = 0; one < 4; ++one) {
            Connection& connection = refusedOnes.emplace_back(web.port());
            connection.write("POST /size HTTP/1.1\r\nHost: a\r\nTransfer-Encoding: chunked\r\n\r\n" + refused);
            EXPECT_NE(answerOn(connection).status, 200) << refused;
        }
        EXPECT_EQ(post("Content-Length: 100000", std::string(100000, 'd')).body, "100000") << refused;
    }
}

/// A body that is still coming when its time is up is refused, however busily it comes: the time is kept between the
/// pieces that are read as well as during them.
TEST_F(Sizes, ABodyThatComesBusilyButTooSlowlyIsRefused) {
    constexpr std::size_t kLength = 16'000;
    constexpr int kSenders = 24;
    std::deque<Connection> senders;
    for (int one = 0; one < kSenders; ++one) {
        senders.emplace_back(web.port())
            .write("POST /size HTTP/1.1\r\nHost: a\r\nContent-Length: " + std::to_string(kLength) + "\r\n\r\n");
    }
    // A byte every quarter of a millisecond, so that the whole body takes some 4 s, longer than a body may.
    const auto started = std::chrono::steady_clock::now();
    for (std::size_t sent = 0; sent < kLength; ++sent) {
        for (Connection& sender : senders) sender.write("d");
        std::this_thread::sleep_until(started + std::chrono::microseconds(250 * sent));
    }
    for (Connection& sender : senders) EXPECT_EQ(answerOn(sender).status, 400);
}

/// The fault is the connection's alone: it ends, and the server goes on.
TEST(WebServer, AFaultEndsOnlyItsConnection) {
    const std::vector<Route> routes{
        {"GET", "/ok", [](const Request&) { return Response{.body = "ok"}; }},
        // Beast cannot write a field this long.
        {"GET", "/long",
         [](const Request&) {
             return Response{.headers = {{"X-Long", std::string(70000, 'v')}}};
         }},
        {"GET", "/thrown", [](const Request&) -> Response { throw 1; }},
    };
    struct Greeter final : SocketListener {
        void opened(const std::shared_ptr<Socket>&) override {
            ++greeted;
            throw std::runtime_error("cannot greet");
        }
        void received(const std::shared_ptr<Socket>&, std::string_view, Clock::time_point) override {}
        void closed(const std::shared_ptr<Socket>&) override {}
        std::atomic<int> greeted = 0;
    } greeter;
    const SocketRoute socketRoute{
        .path = "/ORBITUNE/Server",
        .places = 8,
        .hear = [&](const Hearing& hearing) { hearing(greeter); },
    };
    WebServer web("127.0.0.1", 0, routes, socketRoute);
    for (int round = 0; round < 8; ++round) {
        Connection longOne(web.port());
        longOne.write("GET /long HTTP/1.1\r\nHost: a\r\n\r\n");
        EXPECT_TRUE(longOne.hangsUp());
        EXPECT_EQ(http(web.port(), "GET /thrown").status, 500);
        Connection socket(web.port());
        socket.write(kSocketRequest);
        EXPECT_EQ(socket.read(12), "HTTP/1.1 101");
        EXPECT_TRUE(socket.hangsUp());
        EXPECT_EQ(http(web.port(), "GET /ok").body, "ok");
    }
    EXPECT_EQ(greeter.greeted, 8);
}

TEST(WebServer, StopsPromptlyAndCallsNoHandlerAfterwards) {
    std::atomic<int> busy = 0, calls = 0;
    const Handler slow = [&](const Request&) {
        ++busy;
        ++calls;
        std::this_thread::sleep_for(300ms);
        --busy;
        return Response{.body = "done"};
    };
    auto web = std::make_unique<WebServer>("127.0.0.1", 0, std::vector<Route>{{"GET", "/", slow}}, SocketRoute{});
    std::deque<Connection> visitors;
    for (int one = 0; one < 20; ++one) visitors.emplace_back(web->port()).write("GET /a HTTP/1.1\r\nHost: a\r\n\r\n");
    while (calls == 0) std::this_thread::sleep_for(1ms);

    const auto stopping = Clock::now();
    web.reset();
    EXPECT_LT(Clock::now() - stopping, 2s);
    const int callsWhenStopped = calls;
    EXPECT_EQ(busy, 0);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(calls, callsWhenStopped);
    EXPECT_EQ(busy, 0);
}

}  // namespace
}  // namespace server::test
