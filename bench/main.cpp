/*
 * Runs each measurement in a child process of its own, so that none inherits the state another has
 * built up, and a crash costs only its own figures. The timing runs beside the others, which go
 * one at a time, and the server's turn comes when all of them are done. The exit code is a success
 * only if every child's was.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "bench/Figures.h"

namespace {

using namespace orbit::bench;

// Only the parent returns. The child leaves through quick_exit on both paths, so it never runs on
// into main's code and skips static destructors.
pid_t start(const std::function<void()>& measure) {
    if (const pid_t child = ::fork(); child != 0) return child;
    try {
        measure();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "a measurement failed: %s\n", failure.what());
        std::quick_exit(EXIT_FAILURE);
    }
    std::quick_exit(EXIT_SUCCESS);
}

// Waits for the child to end. The status is 0 only after a normal exit with code 0, so death by a
// signal counts as a failure.
bool succeeds(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool wholeSong = false, serverOnly = false;
    std::string earlier;
    for (int at = 1; at < argc; ++at) {
        const std::string_view option = argv[at];
        if (option == "--whole-song") {
            wholeSong = true;
        } else if (option == "--server-only") {
            serverOnly = true;
        } else if (option == "--against" && at + 1 < argc) {
            earlier = argv[++at];
        } else {
            std::puts(
                "usage: orbitune-bench [--whole-song] [--server-only] [--against SERVER]\n"
                "Without --whole-song, the real-time figures are of a song's first 30 s. With --against, the server's\n"
                "figures are also those of SERVER, another build of orbitune-server, measured in turn with this one.");
            return EXIT_FAILURE;
        }
    }
    const auto server = [&] { measureServer(earlier); };
    if (serverOnly) return succeeds(start(server)) ? EXIT_SUCCESS : EXIT_FAILURE;

    // This one mostly waits, so the others take their turns meanwhile.
    const pid_t timing = start([=] { measureTiming(wholeSong ? 3600 : 30); });
    bool allWell = true;
    for (const auto measure :
         {measureStartup, measureScreens, measureDecoding, measureFrames, measureGrowth, measureMemory}) {
        // The call stands left of && so that it is made even after an earlier failure; the other
        // way round, the remaining measurements would be skipped.
        allWell = succeeds(start(measure)) && allWell;
    }
    allWell = succeeds(timing) && allWell;
    // A crowd of players would weigh on the real-time figures.
    return succeeds(start(server)) && allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
