#include <malloc.h>
#include <sys/resource.h>
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "server/Server.h"
#include "server/web/SocketPlaces.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultPort = 8080;
constexpr int kHighestPort = 65535;
constexpr int kLargestKeptAllocation = 128 * 1024;

fs::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return fs::path(dataHome) / "orbitune-server";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/orbitune-server";
}

void addRegistrationOptions(CLI::App& app, server::Registrations& registrations) {
    const auto add = [&](const char* flag, const char* variable, std::string& value) {
        app.add_option(flag, value, "What the stand-in provider expects of the game")->envname(variable);
    };
    add("--google-client-id", "ORBITUNE_GOOGLE_CLIENT_ID", registrations.googleClientId);
    add("--facebook-app-id", "ORBITUNE_FACEBOOK_APP_ID", registrations.facebookAppId);
    add("--twitter-key", "ORBITUNE_TWITTER_KEY", registrations.twitterConsumerKey);
    add("--twitter-secret", "ORBITUNE_TWITTER_SECRET", registrations.twitterConsumerSecret);
}

void addPatienceOptions(CLI::App& app, server::Patience& patience) {
    const auto add = [&](const char* flag, auto& span, const std::string& awaited, const std::string& shown) {
        const auto store = [&span](unsigned seconds) { span = std::chrono::seconds(seconds); };
        app.add_option_function<unsigned>(flag, store, "Seconds that a seat waits for " + awaited)->default_str(shown);
    };
    const auto inSeconds = [](std::chrono::milliseconds span) {
        return std::to_string(std::chrono::floor<std::chrono::seconds>(span).count());
    };
    add("--wait-cut", patience.reconnection, "a cut socket to come back", "as --wait-silent");
    add("--wait-silent", patience.silence, "a player who sends nothing, whether his socket is open or cut",
        inSeconds(patience.silence));
    add("--wait-search", patience.search, "its player to begin to search, from his first ticket since he last searched",
        inSeconds(patience.search));
    add("--wait-overdue", patience.overdue, "a player who is late to load or to finish", inSeconds(patience.overdue));
}

/// Each socket is a file, so the server may hold as many as the system lets it.
void raiseOpenFileLimit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

std::string describeSocketPlaces(int places) {
    using server::SocketPlaces;
    constexpr std::size_t kMegabyte = 1024 * 1024;
    const long long openFiles = SocketPlaces::openFiles();
    return "Battle sockets: " + std::to_string(places) + " open at once: the open-file limit of " +
           std::to_string(openFiles) + " less " + std::to_string(SocketPlaces::keptForOthers(openFiles)) +
           " kept for requests and the database, within " + std::to_string(SocketPlaces::kMemoryBudget / kMegabyte) +
           " MB at " + std::to_string(SocketPlaces::kSocketMemory / 1024) + " KB a socket.";
}

void serveUntilInterrupted(const server::Options& options) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    const server::Server running(options);
    std::cout << "listening on " << options.bindAddress << ":" << running.port() << std::endl;
    int received = 0;
    sigwait(&interruptions, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    // Bodies of many megabytes come and go. The allocator would otherwise raise its threshold for mapping memory of its
    // own to the size of the first one freed, and then keep the later ones in its heaps once they are freed, so that
    // the memory of a few bodies at a time grew with each round of them. Fixed at its usual start, it gives each back.
    mallopt(M_MMAP_THRESHOLD, kLargestKeptAllocation);
    raiseOpenFileLimit();
    server::Options options{
        .contentFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "res/server",
        .dataFolder = defaultDataFolder(),
        .port = kDefaultPort,
        .socketPlaces = server::SocketPlaces::forThisMachine(),
    };
    CLI::App app("The ORBITUNE game server, for one machine or a trusted network.");
    app.add_option("--port", options.port, "0 takes any free port")
        ->check(CLI::Range(0, kHighestPort))
        ->capture_default_str();
    app.add_option("--bind", options.bindAddress, "0.0.0.0 lets other machines in")
        ->check(CLI::ValidIPV4)
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "Where the accounts are kept")->capture_default_str();
    app.add_option("--content", options.contentFolder, "The baked songs, texts and tables")->capture_default_str();
    app.add_option("--sealing-word", options.sealingWord, "Shared with the game")->envname("ORBITUNE_SEALING_WORD");
    app.add_option("--seed", options.seed, "Makes the avatar generator repeatable");
    addPatienceOptions(app, options.patience);
    addRegistrationOptions(app, options.registrations);
    app.footer(describeSocketPlaces(options.socketPlaces));
    CLI11_PARSE(app, argc, argv);

    serveUntilInterrupted(options);
    return EXIT_SUCCESS;
} catch (const std::exception& fault) {
    std::cerr << "orbitune-server: " << fault.what() << '\n';
    return EXIT_FAILURE;
}
