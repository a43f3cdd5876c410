/*
 * Prepares the process for the game: it tunes the libraries, finds the assets, applies the
 * settings, claims the data folder and settles which server is used. That is either one embedded
 * here or the one named by --server, and the made-up host name in the default URLs is rerouted to
 * it. The steps build on each other, as the embedded server takes its sealing word and
 * registrations from the settings and its files from the claimed folder.
 */
#include "desktop/Setup.h"

#include <malloc.h>
#include <openssl/crypto.h>

#include <charconv>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Settings.h"

namespace orbit::desktop {
namespace {

namespace fs = std::filesystem;

/// The game builds its URLs with fixed ports. This name is never looked up: it is rerouted to the server in use.
const std::string kLocalHost = "server.orbitune.test";

struct Setting {
    const char* name;
    const char* variable;
    std::string fallback;
};

// Objects in one file are initialised from top to bottom, so this must stay below kLocalHost and
// above kSettings, which copies it.
const std::string kLocalUrl = "http://" + kLocalHost + "/";
// The default registrations serve as the game's fallbacks and, through the settings, reach the
// embedded server too, so both sides agree.
const server::Registrations kStandIn;

const Setting kSettings[] = {
    {"serverHost", "ORBITUNE_SERVER_HOST", kLocalHost},
    {"rankingHost", "ORBITUNE_RANKING_HOST", kLocalHost},
    {"musicDownloadBaseUrl", "ORBITUNE_MUSIC_URL", kLocalUrl + "music/"},
    {"sealWord", "ORBITUNE_SEALING_WORD", server::kDefaultSealingWord},

    {"googleClientId", "ORBITUNE_GOOGLE_CLIENT_ID", kStandIn.googleClientId},
    {"googleAccountsUrl", "ORBITUNE_GOOGLE_ACCOUNTS_URL", kLocalUrl + "google/"},
    {"googleApiUrl", "ORBITUNE_GOOGLE_API_URL", kLocalUrl + "google/"},
    {"facebookAppId", "ORBITUNE_FACEBOOK_APP_ID", kStandIn.facebookAppId},
    {"facebookWebUrl", "ORBITUNE_FACEBOOK_WEB_URL", kLocalUrl + "facebook/"},
    {"facebookGraphUrl", "ORBITUNE_FACEBOOK_GRAPH_URL", kLocalUrl + "facebook/"},
    {"twitterConsumerKey", "ORBITUNE_TWITTER_KEY", kStandIn.twitterConsumerKey},
    {"twitterConsumerSecret", "ORBITUNE_TWITTER_SECRET", kStandIn.twitterConsumerSecret},
    {"twitterCallbackUrl", "ORBITUNE_TWITTER_CALLBACK_URL", kLocalUrl + "twitter/callback?"},
    {"twitterApiUrl", "ORBITUNE_TWITTER_API_URL", kLocalUrl + "twitter/"},
    {"twitterUploadUrl", "ORBITUNE_TWITTER_UPLOAD_URL", kLocalUrl + "twitter/"},
    {"twitterProfileUrl", "ORBITUNE_TWITTER_PROFILE_URL", ""},
    {"gameServicesPlayerId", "ORBITUNE_PLAYER_ID", ""},
    {"gameServicesPlayerName", "ORBITUNE_PLAYER_NAME", ""},
};

// Later calls overwrite earlier ones: the fallback gives way to the environment, and both to
// --set. With ORBITUNE_SERVER_HOST=a and --set serverHost b, the host is b. A --set of "language"
// also wins over --lang. A variable that is set but empty still replaces the fallback.
void applySettings(const Options& options) {
    for (const Setting& setting : kSettings) {
        const char* fromEnvironment = std::getenv(setting.variable);
        settings::set(setting.name, fromEnvironment ? fromEnvironment : setting.fallback);
    }
    settings::set("language", options.language);
    for (const auto& [name, value] : options.settings) settings::set(name, value);
}

/// Left alone, glibc learns to keep freed songs and pictures on its heaps, one heap for each of dozens of threads,
/// and the process grows by a hundred megabytes that nothing uses.
void keepHeapSmall() {
#ifdef __GLIBC__
    ::mallopt(M_MMAP_THRESHOLD, 256 << 10);
    ::mallopt(M_ARENA_MAX, 4);
#endif
}

/// Quitting waits for no request, so their threads may still be in libcrypto while the process exits.
void keepCryptoAtExit() { ::OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr); }

// Splits at the last colon, so "localhost:8080" gives "localhost" and 8080. The port must be
// digits to the very end, which refuses "80x". With "70000" or nothing after the colon, from_chars
// does reach the end but leaves the port at 0, and the last check refuses that.
net::Endpoint parseEndpoint(const std::string& text) {
    const size_t colon = text.rfind(':');
    uint16_t port = 0;
    const char* end = text.data() + text.size();
    if (colon == text.npos || colon == 0 || std::from_chars(&text[colon + 1], end, port).ptr != end || port == 0) {
        throw std::runtime_error("--server takes HOST:PORT, not \"" + text + "\"");
    }
    return {text.substr(0, colon), port};
}

}  // namespace

// Two levels above the program, with links resolved: for /opt/game/bin/orbitune it is /opt/game.
// The working directory plays no part.
fs::path installation() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

Setup::Setup(const Options& options) {
    // Comes first because OpenSSL heeds this option only when it is first initialised; after any
    // other use of the library it would have no effect.
    keepCryptoAtExit();
    keepHeapSmall();
    const fs::path root = installation();
    if (!fs::is_directory(root / "res")) throw std::runtime_error("there are no assets in " + (root / "res").string());
    files::setRoot(root);
    applySettings(options);
    // Throws if another game holds the folder, so it must come before the embedded server, which
    // keeps its files in a folder inside this one.
    m_dataFolder.emplace(options.dataFolder);

    if (options.server.empty()) {
        m_embedded = std::make_unique<server::Server>(server::Options{
            .contentFolder = options.contentFolder.empty() ? root / "res/server" : fs::path(options.contentFolder),
            .dataFolder = fs::path(options.dataFolder) / kServerFolder,
            .sealingWord = settings::get("sealWord"),
            .seed = options.seed,
            .registrations = {settings::get("googleClientId"), settings::get("facebookAppId"),
                              settings::get("twitterConsumerKey"), settings::get("twitterConsumerSecret")},
            .onDiskRefusal = DataFolder::tellOfRefusal});
    }
    // The embedded server's port is asked of the running server, so the rerouting can only follow
    // its start.
    m_endpoint = m_embedded ? net::Endpoint{"127.0.0.1", m_embedded->port()} : parseEndpoint(options.server);
    net::reroute(kLocalHost, m_endpoint);

    // The system's browser knows nothing of the rerouting.
    if (settings::get("twitterProfileUrl").empty()) {
        // Hence the real host and port go into this address. A profile URL from the environment or
        // --set is left as it is.
        const std::string address = m_endpoint.host + ":" + std::to_string(m_endpoint.port);
        settings::set("twitterProfileUrl", "http://" + address + "/twitter/orbitune");
    }
}

}  // namespace orbit::desktop
