/*
 * Builds the fuzz targets for what the client reads: server replies, battle messages, saved files,
 * story scripts, and media or web data. Each function pairs seeds with a feed that hands the input
 * straight to the parsing code and drops the results, since returning is the whole test. Four of
 * the feeds own a Sandbox with a running game, so an input meets the state that earlier ones left
 * behind.
 */
#include <fstream>

#include "audio/DecodeVorbis.h"
#include "audio/Wav.h"
#include "foundation/AvatarData.h"
#include "foundation/GameOption.h"
#include "network/NetworkManager.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/scene/Director.h"
#include "platform/sound/OggDecoder.h"
#include "platform/webview/Page.h"
#include "repository/InfoRepository.h"
#include "repository/Tiers.h"
#include "storyviewer/VeskViewer.h"
#include "tests/fuzz/targets/Targets.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

namespace orbit::fuzz {
namespace {

using Net = CNetworkManager;

/// The game, with an empty scene in place of the title.
struct Sandbox {
    // The run gives the game some frames to complete the change of scene before the first input
    // arrives.
    Sandbox() {
        Director::get().replaceScene(make<Scene>());
        game.run(0.2f);
    }

    /// Unlike files::write(), this does not wait for the disk.
    std::string put(const std::string& name, const std::string& content) const {
        // The temporary stream closes at the end of this statement, so whoever opens the returned
        // path next finds the whole content.
        std::ofstream(folder / name, std::ios::binary) << content;
        return folder / name;
    }

    // Has to stay above the game: members are built in order, and the game takes this path. On the
    // way out the game goes first and its folder after it.
    test::TempFolder folder;
    Driver game{{.dataFolder = folder.path()}};
};

// Keyed by the first line of an input. The names match those in sampleRequests(), with ".php"
// where the server uses it, or the sampled replies would not find their parser. All handlers share
// one signature, so a single call in replies() serves them.
const std::map<std::string, void (Net::*)(HttpClient*, const HttpResponse*)> kParsers{
    {"Ping", &Net::recvPing},
    {"Device", &Net::recvDevice},
    {"Join", &Net::recvJoin},
    {"Login", &Net::recvLogin},
    {"Quick", &Net::recvQuick},
    {"GuestLogin", &Net::recvGuestLogin},
    {"NickCheck", &Net::recvNickCheck},
    {"EMailCheck", &Net::recvEmailCheck},
    {"AddSNSService", &Net::recvAddSNSService},
    {"DelSNSService", &Net::recvDelSNSService},
    {"SongsList", &Net::recvSongsList},
    {"Charts", &Net::recvChartsList},
    {"ChartsRank.php", &Net::recvChartsRank},
    {"MyPlayCharts.php", &Net::recvMyPlayCharts},
    {"ChartsAddZD", &Net::recvChartAddZD},
    {"ChartsGood", &Net::recvChartGood},
    {"GamePlay", &Net::recvGamePlay},
    {"GameEnd", &Net::recvGameEnd},
    {"Mating", &Net::recvGameMating},
    {"MatingCancel", &Net::recvGameMatingCancel},
    {"MatingEnd", &Net::recvGameMatingComplate},
    {"AvatarList", &Net::recvAvatarList},
    {"AvatarInven", &Net::recvAvatarInvenList},
    {"AvatarPlugin", &Net::recvAvatarPluginList},
    {"AvatarChange", &Net::recvAvatarChange},
    {"AvatarBuyList", &Net::recvAvatarBuyList},
    {"AvatarBuy", &Net::recvAvatarBuy},
    {"AvatarUpgrade", &Net::recvAvatarUpgrade},
    {"ShopBuyForm", &Net::recvBuyTheForm},
    {"NickChange", &Net::recvNickChange},
    {"BuyAllSongs", &Net::recvBuyAllSongs},
    {"BuyAllCharts", &Net::recvBuyAllCharts},
    {"LanguageAvatar", &Net::recvLanguageAvatar},
    {"ItemList", &Net::recvItemList},
};

/// Plays its script without marking it as played.
struct UnlistedViewer : VeskViewer {
    explicit UnlistedViewer(const std::string& file) { initWithScript(file, kTextFont); }
};

/// A "Mating" reply names the battle server to connect to; the fuzzer has to stay on this machine, where nothing
/// listens on port 1.
std::string onThisMachine(const std::string& matingReply) {
    std::optional<Json::Value> reply = json::parse(matingReply);
    // Text that is no JSON object, or has no url, goes through untouched, so the parser still
    // meets broken replies. Otherwise both members are overwritten: port "80" becomes "1", and a
    // missing port is added.
    if (!reply || !reply->isObject() || !reply->isMember("url")) return matingReply;
    (*reply)["url"] = "127.0.0.1";
    (*reply)["port"] = "1";
    return json::styled(*reply);
}

// Gives the same bytes to three decoders. The first is read to its end, because opening a stream
// decodes little of it.
void decodeSound(const std::string& input) {
    std::array<std::byte, 4096> piece;
    if (const auto decoder = OggDecoder::openMemory(input)) {
        while (decoder->read(piece) > 0) continue;
    }
    TArray<signed char> samples;
    samples.SetMaxSize(1 << 16);
    DecodeVorbis(input.data(), std::ssize(input), &samples, nullptr);
    WAVSTRUCT wav;
    ReadWAV({reinterpret_cast<const unsigned char*>(input.data()), input.size()}, &wav);
}

}  // namespace

Target replies() {
    // The feed is kept in a std::function, which has to be copyable; the shared pointer lets its
    // copies use one Sandbox.
    Target target{.feed = [sandbox = std::make_shared<Sandbox>()](const std::string& input) {
        const auto [command, body] = splitInput(input);
        // Unknown commands are dropped, and with them the "socket" seed that sampleReplies()
        // brings along.
        if (!kParsers.contains(command)) return;
        // The status is a success whatever the input, so that the handler goes on to the body.
        const HttpResponse response{.status = kHttpOk, .body = command == "Mating" ? onThisMachine(body) : body};
        (Net::getInstance()->*kParsers.at(command))(HttpClient::getInstance(), &response);
        // The reply may just have set this number, so the tier lookup has to cope with extreme
        // values too.
        tierOf(repository().GetUserInfo().first_rp).iconFile();
        // Lets work that the handler left for the next frame happen while this input is still the
        // current one.
        sandbox->game.frame();
    }};
    // The same form that splitInput() takes apart: the command, a line break, the body.
    for (const auto& [command, body] : sampleReplies()) target.seeds.push_back(command + "\n" + body);
    // These three written replies carry result 2000 and the members of a success, whatever the
    // sample server answered to the same commands.
    target.seeds.push_back(
        "Mating\n"
        R"({"result": 2000, "url": "a", "port": "80", "project": "p", "uuid": "t"})");
    target.seeds.push_back(
        "MatingEnd\n"
        R"({"result": 2000, "win": true, "my": {"rp": 5, "rate": 9.5}, "my_avatar": {"idx": 1}})");
    target.seeds.push_back(
        "AvatarUpgrade\n"
        R"({"result": 2000, "success": true, "first_idx": 1, "last_idx": 2, "avatar": {"idx": 3}})");
    return target;
}

Target socketMessages() {
    return {
        {R"({"flag": 7001, "nick": "a", "rp": 1, "chartidx": 101, "plus": true, "totalnote": 5})",
         R"({"flag": 7101, "persent": 5.5})", R"({"flag": 7301, "perfect": 1, "playtime": 2})", R"({"flag": 8000})"},
        [sandbox = std::make_shared<Sandbox>()](const std::string& input) {
            // Called directly with no connection, so a message needs no open socket.
            Net::getInstance()->onMessage(nullptr, input);
            sandbox->game.frame();
        }};
}

Target localFiles() {
    return {
        {R"({"uuid": "abc", "guest": true})", R"({"myAvatarList": [{"AvatarIndex": "00010000", "AvatarTear": 10}]})",
         R"({"Sync": 5, "Speed": 1.5, "DownloadSongList": [{"songName": "a"}], "TutorialList2": [{}]})"},
        [sandbox = std::make_shared<Sandbox>()](const std::string& input) {
            // One input serves as all three files, so what suits one loader is malformed for the
            // others. They have to be written before the loaders below run.
            for (const char* file : {"data", "gameoption.json", "avatarData.json"}) sandbox->put(file, input);
            // Relies on get() building a new repository after the old one is deleted; the new one
            // then starts with the files just written.
            delete CInfoRepository::get();
            CInfoRepository::get();
            CGameOption().fileLoad();
            CAvatarData().fileLoad();
        }};
}

Target scripts() {
    // Made before the seeds, since the game has to be up when the first of them is read as an
    // asset.
    const auto sandbox = std::make_shared<Sandbox>();
    return {{files::readAsset("avatar_res/result.txt").value_or(""),
             "CG a avatar_0000000000.png 1 2 0 0 5 y\r\n표정변화 a 0 웃음\r\n연속실행 y\r\n스케일 a 2 2 0.1\r\n"
             "이동 a 5 5 0\r\n대사크기 40\r\n대사길이 90\r\n대사 가 나\r\n대사새줄\r\n대사잇기 b\r\n대기\r\n"
             "스크립트 other\r\nALLDCG\r\n"},
            [sandbox](const std::string& input) {
                VeskViewer* viewer = make<UnlistedViewer>(sandbox->put("script.txt", input));
                viewer->SetResourceSearchPath("avatar_res");
                Director::get().runningScene()->addChild(viewer);
                // Frames of half a second carry timed script steps along quickly, and each tap can
                // push the script past a point where it waits.
                sandbox->game.setFrameTime(0.5f);
                for (int taps = 0; taps < 4; ++taps) sandbox->game.tapAt({1, 1}), sandbox->game.host().list();
                // Without this the viewers of earlier inputs would pile up in the running scene.
                viewer->removeFromParent();
            }};
}

Target decoders() {
    // Needed just while the seeds are read. The feed captures nothing, so the game is gone before
    // the first input.
    const Sandbox sandbox;
    return {{files::readAsset("note_sound_1.ogg").value(), files::readAsset("ui/thumb.png").value(),
             std::string("RIFF") + std::string(60, '\1'),
             "<title>a</title><h1>b &amp; c</h1><a href='x'>d</a><form method=post><input name=n><button>e</button>"},
            [](const std::string& input) {
                decodeSound(input);
                Image::decode(input);
                web::Page::parse(input);
            }};
}

}  // namespace orbit::fuzz
