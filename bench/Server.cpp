/*
 * Measures a server program over loopback HTTP: how long each command holds the game for a single
 * player, and how many requests a crowd gets answered and how fast. RunningServer starts the
 * program and learns its port and, when traced, its turns; a Device signs up and then posts the
 * errands listed in the tables below. measureTurns walks through both tables alone, while
 * playInACrowd repeats the second one from many threads. measureServer runs these for this build
 * and, if a path is given, for an earlier one, whose figures carry a prefix.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <thread>

#include "bench/Figures.h"
#include "network/Encryption.h"
#include "platform/core/Json.h"
#include "platform/core/Settings.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

namespace orbit::bench {
namespace {

using namespace std::chrono_literals;

// measureTurns makes one round more than kRounds and leaves the first out. kCrowdRounds is how
// often each crowd plays against each program.
constexpr int kRounds = 20, kCrowdRounds = 2;
/// The crowds, from a few players to many; the largest is the one that the figures of no size are of.
constexpr int kCrowds[] = {32, 128};
constexpr auto kCrowdTime = 3s;
// Given to the server on its command line and set in this process by measureServer, so that both
// sides use the same word.
constexpr const char* kSealingWord = "orbitune";

/// The real program on an empty data folder, with the baked content of this build whichever build it is.
class RunningServer {
public:
    RunningServer(const std::string& program, bool traced)
        : m_log(m_data / "log"),
          m_process("/bin/sh", {"-c",
                                std::string(traced ? "ORBITUNE_TRACE=1 " : "") +
                                    R"(exec "$0" --port 0 --data "$1" --content "$2" --sealing-word "$3" 2>"$4")",
                                program, m_data / "data", ORBITUNE_BIN_DIR "/../res/server", kSealingWord, m_log}) {
        // With --port 0 the system picks a free port, so the greeting is the only place to learn
        // it. The number after the last colon counts: a greeting that ends in ":40123" gives
        // 40123.
        const std::string greeting = m_process.readLine();
        require(greeting.starts_with("listening on "), "the server does not start");
        m_port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
        // The shell creates the log before it starts the server, so after the greeting the file is
        // there to open.
        m_trace.open(m_log);
    }

    int port() const { return m_port; }

    /// The milliseconds that each command held the game since the last call, in the order in which they were answered.
    std::vector<std::pair<std::string, double>> turns() {
        std::vector<std::pair<std::string, double>> turns;
        // The previous call read up to the end of the file, which leaves the stream in a failed
        // state. Clearing it lets reading go on from the same place, so no turn is told twice.
        m_trace.clear();
        for (std::string line; std::getline(m_trace, line);) {
            std::istringstream words(line);
            std::string server, command, held, the, game, forWord;
            double milliseconds = 0;
            // A line counts when its third word is "held" and its seventh a number: "server
            // SongsList held the game for 0.8" gives SongsList and 0.8. Other lines of the log are
            // passed over.
            if (words >> server >> command >> held >> the >> game >> forWord >> milliseconds && held == "held")
                turns.emplace_back(command, milliseconds);
        }
        return turns;
    }

private:
    // The order of these members matters: the log's path is made from the folder, and the process
    // from both. In the reverse order on the way out, the process goes before the folder it writes
    // to.
    test::TempFolder m_data;
    std::string m_log;
    test::Process m_process;
    std::ifstream m_trace;
    int m_port = 0;
};

/// One game, with its cookie. The server answers one request on each connection.
class Device {
public:
    explicit Device(int port) : m_port(port) {}

    /// The answer's body; any status but 200 is a lost server.
    std::string post(const std::string& path, const std::string& body) {
        const Connection connection(m_port);
        connection.send("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                        "Content-Type: application/x-www-form-urlencoded\r\n" +
                        (m_cookie.empty() ? "" : "Cookie: " + m_cookie + "\r\n") +
                        "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
        const std::string answer = connection.receiveAll();
        const std::size_t headEnd = answer.find("\r\n\r\n");
        // A connection that broke before the end of the head also ends up here, as receiveAll does
        // not tell an error from a hang-up.
        require(answer.starts_with("HTTP/1.1 200") && headEnd != answer.npos, "a status but 200");
        const std::string head = answer.substr(0, headEnd);
        // Only the part before the first semicolon is kept and sent back: "id=7; Path=/" becomes
        // "id=7". An answer without the header leaves the earlier cookie in place.
        if (const std::string cookie = header(head, "set-cookie"); !cookie.empty())
            m_cookie = cookie.substr(0, cookie.find(';'));
        return answer.substr(headEnd + 4);
    }

    // The message goes into the form as it is, without URL encoding, so it must not contain
    // characters such as & or %. An answer that is not JSON becomes a null value, which the
    // callers notice by a missing field.
    Json::Value ask(const std::string& command, const std::string& message = "null") {
        return json::parse(post("/ORBITUNE/" + command, "msg=" + message)).value_or(Json::Value());
    }

    /// As the game seals it, with the key that "Device" hands out.
    std::string sealed(const std::string& message) const {
        // Needs the key that signUp stores, so it is of use only after that.
        CEncryption sealer;
        sealer.setKey(m_key);
        return sealer.encoding(message);
    }

    // Has to come before the errands: it fetches the key for sealed and the uuid that several
    // bodies contain, and buys the chart that they play. The nick is pasted into JSON unescaped,
    // so it must hold no quotes or backslashes.
    void signUp(const std::string& nick) {
        m_key = json::text(json::parse(post("/ORBITUNE/Device", "os=AndroidOS&version=103")).value_or(Json::Value()),
                           "key");
        uuid = json::text(ask("GuestLogin", R"({"nick": ")" + nick + "\"}"), "uuid");
        require(!uuid.empty(), "no sign-up");
        // Chart 603 is bought with that of 602, from what every player starts with.
        for (const char* price : {R"({"chartidx": 602, "zd": 500})", R"({"chartidx": 603, "zd": 50})"})
            require(json::integer(ask("ChartsAddZD", price), "result") == 2000, "the chart cannot be bought");
    }

    std::string uuid;

private:
    class Connection {
    public:
        explicit Connection(int port) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
            sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            require(::connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "no connection");
            // Without TCP_NODELAY the system may hold back small packets, and that wait would show
            // up in the latencies.
            const int on = 1;
            ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        }
        // A copy would close the same socket a second time.
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection() { ::close(m_socket); }

        void send(const std::string& bytes) const {
            for (std::size_t sent = 0; sent < bytes.size();) {
                // The system may take only part of the bytes, so the loop goes on behind those
                // already sent. MSG_NOSIGNAL turns a closed connection into an error here, where
                // SIGPIPE would end the process.
                const ssize_t written = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
                require(written > 0, "the server hung up");
                sent += static_cast<std::size_t>(written);
            }
        }

        /// Until the server hangs up, which it does once it has answered.
        std::string receiveAll() const {
            std::string received;
            char piece[16384];
            for (ssize_t got = 0; (got = ::recv(m_socket, piece, sizeof piece, 0)) > 0;)
                received.append(piece, static_cast<std::size_t>(got));
            return received;
        }

    private:
        int m_socket;
    };

    // Looks in a lower-case copy, so the name must be given in lower case, but cuts the value from
    // the original, since a cookie's case matters. The leading line break keeps the name from
    // matching inside another header. The 3 skips that break and the colon. For the last header no
    // line break follows, and substr then takes everything up to the end.
    static std::string header(const std::string& head, const std::string& name) {
        std::string lower = head;
        for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        const std::size_t at = lower.find("\r\n" + name + ":");
        if (at == std::string::npos) return {};
        const std::size_t start = head.find_first_not_of(' ', at + name.size() + 3);
        return head.substr(start, head.find("\r\n", start) - start);
    }

    int m_port;
    std::string m_cookie, m_key;
};

/// What the game sends, on the way to the densest chart and through a play of it.
struct Errand {
    const char* command;
    // A function instead of a fixed text, because some bodies need the uuid or the key of the
    // device that sends them.
    std::string (*body)(const Device&);
};

std::string nothing(const Device&) { return "msg=null"; }
std::string theChart(const Device&) { return R"(msg={"chartidx": 603})"; }
std::string fullCounts(const Device&) {
    return R"(msg={"prfect": 528, "great": 0, "good": 0, "miss": 0, "combo": 528})";
}
std::string pageOfTheChart(const Device& device) { return "chartidx=603&uuid=" + device.uuid; }
std::string inEnglish(const Device&) { return R"(msg={"language": "en"})"; }

const Errand kBeforePlay[] = {
    {"Device", [](const Device&) -> std::string { return "os=AndroidOS&version=103"; }},
    {"Quick", [](const Device& device) { return R"(msg={"uuid": ")" + device.uuid + "\"}"; }},
    {"NickCheck", [](const Device& device) { return "msg=" + device.sealed(R"({"nick": "Nobody"})"); }},
    {"LanguageInterface", inEnglish},
    {"AvatarInven", nothing},
    {"AvatarList", nothing},
    {"ItemList", inEnglish},
    {"SongsList", nothing},
    {"ChartsGood", theChart},
    {"MyPlayCharts.php", pageOfTheChart},
};
// A crowd repeats this whole list, so it has to work any number of times in a row for the same
// device.
const Errand kPlay[] = {
    {"Ping", [](const Device&) -> std::string { return ""; }},
    {"GamePlay", theChart},
    {"Charts", theChart},
    {"GameEnd", fullCounts},
    {"ChartsRank.php", pageOfTheChart},
};

// Names ending in .php go under the lower-case folder, the rest under the upper-case one:
// "ChartsRank.php" becomes "/orbitune/ChartsRank.php" and "Ping" becomes "/ORBITUNE/Ping".
std::string pathOf(const Errand& errand) {
    return std::string_view(errand.command).ends_with(".php") ? std::string("/orbitune/") + errand.command
                                                              : std::string("/ORBITUNE/") + errand.command;
}

/// The median of the milliseconds that each command held the game, and the longest that any did, after a first round
/// in which the server prepares what it then keeps.
void measureTurns(const std::string& program, const std::string& prefix) {
    RunningServer server(program, true);
    Device device(server.port());
    device.signUp("Bench");
    std::map<std::string, std::vector<double>> held;
    std::vector<double> all;
    for (int round = 0; round <= kRounds; ++round) {
        // Throws away what was logged before this round, such as the sign-up or the round that
        // does not count.
        server.turns();
        for (const std::span<const Errand> errands :
             {std::span<const Errand>(kBeforePlay), std::span<const Errand>(kPlay)}) {
            for (const Errand& errand : errands) device.post(pathOf(errand), errand.body(device));
        }
        if (round == 0) continue;
        for (const auto& [command, milliseconds] : server.turns()) {
            held[command].push_back(milliseconds);
            all.push_back(milliseconds);
        }
    }
    require(!all.empty(), "the server tells nothing of its turns");
    for (const auto& [command, milliseconds] : held) {
        // The name is cut at its first dot, so "ChartsRank.php" would be printed as "ChartsRank".
        print((prefix + "game_ms_" + command.substr(0, command.find('.'))).c_str(), percentile(milliseconds, 50));
    }
    print((prefix + "game_ms_worst").c_str(), percentile(all, 100));
}

// Gathers all rounds of one crowd against one program: the rate adds up to the mean of the rounds,
// and the latencies are pooled.
struct Crowd {
    double requestsPerSecond = 0;
    std::vector<double> latencies;
};

/// Each of the crowd plays the densest chart over and over, and pings before each play.
void playInACrowd(const std::string& program, int size, Crowd& crowd) {
    RunningServer server(program, false);
    std::vector<std::unique_ptr<Device>> devices;
    for (int player = 0; player < size; ++player) {
        // Everyone signs up one after another before the clock starts, so none of this counts.
        devices.push_back(std::make_unique<Device>(server.port()));
        devices.back()->signUp("Crowd" + std::to_string(player));
    }
    // Each thread appends to its own list, so no lock is needed. The outer vector must not change
    // its size while they run.
    std::vector<std::vector<double>> latencies(size);
    const Clock::time_point start = Clock::now(), end = start + kCrowdTime;
    {
        // Leaving this block joins the threads, and only then may the lists be read.
        std::vector<std::jthread> players;
        for (int player = 0; player < size; ++player) {
            // The player's number is captured by value, since the loop changes it while the
            // threads are already running.
            players.emplace_back([&, player] {
                Device& device = *devices[player];
                while (Clock::now() < end) {
                    for (const Errand& errand : kPlay) {
                        const std::string path = pathOf(errand), body = errand.body(device);
                        latencies[player].push_back(millisecondsOf([&] { device.post(path, body); }));
                    }
                }
            });
        }
    }
    // The time is taken anew because a play begun before the deadline is still finished after it,
    // and its requests count too.
    const double seconds = Milliseconds(Clock::now() - start).count() / 1000;
    std::size_t answered = 0;
    for (const std::vector<double>& each : latencies) {
        answered += each.size();
        crowd.latencies.insert(crowd.latencies.end(), each.begin(), each.end());
    }
    // Two rounds of 3000 answers in 3 s each add 500, which makes 1000 per second.
    crowd.requestsPerSecond += static_cast<double>(answered) / seconds / kCrowdRounds;
}

}  // namespace

void measureServer(const std::string& earlier) {
    settings::set("sealWord", kSealingWord);
    const std::string program = ORBITUNE_BIN_DIR "/orbitune-server";
    measureTurns(program, "");
    if (!earlier.empty()) measureTurns(earlier, "earlier_");

    for (const int size : kCrowds) {
        // Taking turns, so that whatever else the machine does weighs on both alike.
        Crowd now, before;
        for (int round = 0; round < kCrowdRounds; ++round) {
            if (!earlier.empty()) playInACrowd(earlier, size, before);
            playInACrowd(program, size, now);
        }
        // The last and largest crowd gets the plain prefix "crowd_", while that of 32 gets
        // "crowd32_". A new size has to keep the list ascending.
        const std::string name = size == std::end(kCrowds)[-1] ? "crowd_" : "crowd" + std::to_string(size) + "_";
        print((name + "requests_per_s").c_str(), now.requestsPerSecond);
        print((name + "p99_ms").c_str(), percentile(now.latencies, 99));
        // Without an earlier server its lists are empty, and there is nothing to take a percentile
        // of.
        if (earlier.empty()) continue;
        print(("earlier_" + name + "requests_per_s").c_str(), before.requestsPerSecond);
        print(("earlier_" + name + "p99_ms").c_str(), percentile(before.latencies, 99));
    }
}

}  // namespace orbit::bench
