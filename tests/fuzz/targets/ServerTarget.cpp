/*
 * Runs the game server inside the process and plays one client against it, with no network between
 * them. A Visitor keeps the server, a battle socket, and the cookie and account id from earlier
 * answers, so each request builds on those before it. The ordered sample requests serve twice:
 * played through once they yield the replies that seed the client's target, and as text they seed
 * the server's own.
 */
#include <stdexcept>

#include "platform/core/Json.h"
#include "server/Game.h"
#include "server/commands/Commands.h"
#include "tests/fuzz/targets/Targets.h"
#include "tests/support/TempFolder.h"

namespace orbit::fuzz {
namespace {

/// A battle socket that hears nothing back, and ends as soon as it is closed.
class QuietSocket final : public server::Socket {
public:
    explicit QuietSocket(server::Lobby& lobby) : m_lobby(lobby) {}

    void send(std::string_view) override {}
    void sendState(std::string_view, int) override {}
    // Tells the lobby before close() returns, so lobby code that closes a socket sees the
    // disconnection within its own call.
    void close() override { m_lobby.disconnect(*this); }
    void setWritePatience(std::chrono::milliseconds) override {}
    void setKnown(bool) override {}

private:
    server::Lobby& m_lobby;
};

/// One client of a server that has no port.
class Visitor {
public:
    // Signs in at once, so that the first input already has an account and a cookie to work with.
    Visitor() { request("GuestLogin", R"(msg={"nick": "Fuzzer"})"); }

    /// An exception would have been a status 500, which no input may cause.
    std::string request(const std::string& command, std::string body) {
        // Puts the current account's id in place of the first '@', so "uuid=@&chartidx=101" names
        // an account that this server knows. Ids are made at run time and cannot stand in a seed.
        if (const size_t at = body.find('@'); at != body.npos) body.replace(at, 1, m_uuid);
        // Battle messages skip the command handlers. The lobby takes the message and then does a
        // round of watch(), and there is no reply text to look at.
        if (command == "socket")
            return m_game.lobby.receive(m_socket, body, server::Clock::now()), m_game.lobby.watch(), "";

        const server::Request request{.name = command, .body = body, .cookies = m_cookie, .host = "localhost"};
        const server::Response response =
            command.ends_with(".php") ? answerRankingPage(m_game, request) : answerCommand(m_game, request);
        // A body that is not JSON becomes a null value, which leaves the id as it was.
        const Json::Value reply = json::parse(response.body).value_or(Json::Value());
        // After another sign-in, '@' stands for the newer account.
        if (json::has(reply, "uuid")) m_uuid = json::text(reply, "uuid");
        // The first header's value becomes the cookie of later requests. Headers from "Device" are
        // passed over, so that request leaves the session alone.
        if (!response.headers.empty() && command != "Device") m_cookie = response.headers.front().second;
        return response.body;
    }

private:
    // Comes before the server, which is given this path and has to be gone before the folder is.
    test::TempFolder m_data;
    // Found from the executable's own location, so the working folder does not matter; /proc ties
    // this to Linux.
    server::Game m_game{{.contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "../res/server",
                         .dataFolder = m_data.path()}};
    // Takes a reference to the lobby, so it has to follow m_game.
    const std::shared_ptr<QuietSocket> m_socket = std::make_shared<QuietSocket>(m_game.lobby);
    std::string m_cookie, m_uuid;
};

}  // namespace

const std::vector<Sample>& sampleRequests() {
    // Later entries lean on earlier ones: "Join" makes the account that "Login" finds by the same
    // google value, and "Mating" comes before the battle's socket messages and "MatingEnd".
    static const std::vector<Sample> kSamples{
        {"Device", "os=AndroidOS&version=103"},
        {"NickCheck", R"(msg={"nick": "Halo"})"},
        {"EMailCheck", R"(msg={"email": "a@b.c"})"},
        {"Join", R"(msg={"nick": "Halo", "google": "7"})"},
        {"Login", R"(msg={"google": "7", "location": "ko"})"},
        {"GuestLogin", R"(msg={"nick": "궤도"})"},
        {"Quick", R"(msg={"uuid": "@", "token": "", "location": "ja"})"},
        {"Ping", ""},
        {"AddSNSService", R"(msg={"twitter": "8"})"},
        {"DelSNSService", R"(msg={"twitter": "8"})"},
        {"ItemList", R"(msg={"language": "en"})"},
        {"LanguageAvatar", R"(msg={"language": "ko"})"},
        {"ChartsAddZD", R"(msg={"chartidx": 103, "zd": 10})"},
        {"Charts", R"(msg={"chartidx": 101})"},
        {"GamePlay", R"(msg={"chartidx": 101})"},
        {"GameEnd", R"(msg={"prfect": 9, "great": 2, "good": 1, "miss": 3, "combo": 5})"},
        {"ChartsGood", R"(msg={"chartidx": 101})"},
        {"SongsList", "msg=null"},
        {"ChartsRank.php", "chartidx=101&uuid=@"},
        {"MyPlayCharts.php", "uuid=@&chartidx=101"},
        {"AvatarList", "msg=null"},
        {"AvatarBuyList", "msg=null"},
        {"AvatarBuy", R"(msg={"idx": 2})"},
        {"AvatarChange", R"(msg={"idx": 4})"},
        {"AvatarUpgrade", R"(msg={"first_idx": 3, "last_idx": 4})"},
        {"AvatarInven", "msg=null"},
        {"ShopBuyForm", R"(msg={"form": 2100})"},
        {"NickChange", R"(msg={"nick": "Nova"})"},
        {"BuyAllSongs", R"(msg={"day": 7})"},
        {"BuyAllCharts", R"(msg={"day": 30})"},
        {"NickCheck", R"(msg={"data": "AAAA", "verify": "00"})"},
        {"GamePlay", R"(msg={"chartidx": 201})"},
        {"Mating", R"(msg={"private": false})"},
        {"socket", R"({"uuid": "@"})"},
        {"socket", R"({"flag": 500})"},
        {"socket", R"({"flag": 503, "perfect": 1, "great": 0, "good": 0, "miss": 0, "combo": 1, "playtime": 2})"},
        {"MatingEnd", "msg=null"},
        {"MatingCancel", "msg=null"},
    };
    return kSamples;
}

std::map<std::string, std::string> sampleReplies() {
    Visitor visitor;
    std::map<std::string, std::string> replies;
    // Repeated commands are sent again, but emplace() keeps the first reply: for "GamePlay" that
    // is the answer for chart 101, not 201.
    for (const auto& [command, body] : sampleRequests()) replies.emplace(command, visitor.request(command, body));
    return replies;
}

Target serverRequests() {
    // One visitor serves all inputs, so what an input does can depend on those before it.
    Target target{.feed = [visitor = std::make_shared<Visitor>()](const std::string& input) {
        const auto [command, body] = splitInput(input);
        visitor->request(command, body);
    }};
    // The '@' stays in the seeds and is filled in when the request is made.
    for (const auto& [command, body] : sampleRequests()) target.seeds.push_back(command + "\n" + body);
    return target;
}

}  // namespace orbit::fuzz
