#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string_view>

#include "bench/Figures.h"

namespace {

using namespace orbit::bench;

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

bool succeeds(pid_t child) {
    int status = 0;
    return ::waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool wholeSong = argc == 2 && std::string_view(argv[1]) == "--whole-song";
    if (argc > 1 && !wholeSong) {
        std::puts(
            "usage: orbitune-bench [--whole-song]\nWithout it, the real-time figures are of a song's first 30 s.");
        return EXIT_FAILURE;
    }

    // This one mostly waits, so the others take their turns meanwhile.
    const pid_t timing = start([=] { measureTiming(wholeSong ? 3600 : 30); });
    bool allWell = true;
    for (const auto measure :
         {measureStartup, measureScreens, measureDecoding, measureFrames, measureGrowth, measureMemory}) {
        allWell = succeeds(start(measure)) && allWell;
    }
    return succeeds(timing) && allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
