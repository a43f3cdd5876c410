#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "desktop/KeyFingers.h"
#include "desktop/Setup.h"
#include "desktop/StartFailure.h"
#include "foundation/app/GameApplication.h"
#include "platform/core/Log.h"
#include "platform/host/WindowHost.h"

int main(int argc, char** argv) {
    using namespace orbit;
    std::signal(SIGPIPE, SIG_IGN);

    WindowHost::Options window{.fingerForKey = desktop::fingerForKey,
                               .onFirstFrame = [] { traceLine("first frame drawn"); }};
    const desktop::Options options = desktop::parseOptions(argc, argv, "ORBITUNE, a rhythm game",
                                                           {{"--fullscreen", "Fill the screen", window.fullscreen}});
    bool played = false;
    try {
        const desktop::Setup setup(options);
        played = WindowHost(CGameApplication::instance(), window).run();
    } catch (const std::runtime_error& error) {
        logLine("ORBITUNE cannot start: %s", error.what());
        if (!::isatty(STDERR_FILENO)) desktop::tellStartFailure(error.what());
    }
    // Network threads may still be at work, so the libraries' exit handlers must not pull anything from under them.
    std::quick_exit(played ? EXIT_SUCCESS : EXIT_FAILURE);
}
