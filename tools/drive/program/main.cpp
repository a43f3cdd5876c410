/*
 * Reads commands from standard input line by line and writes the answer to each, until the input
 * or the game ends. Under the virtual clock frames run only within commands; in real time they
 * also fill the wait for the next line.
 */
#include <poll.h>

#include <iostream>

#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Driver.h"

namespace {

bool isInputWaiting() {
    pollfd input{.fd = 0, .events = POLLIN};
    // getline may have pulled several lines into cin's buffer, where poll cannot see them, so the
    // buffer is asked first. End of input makes poll return too, and getline then ends the loop.
    return std::cin.rdbuf()->in_avail() > 0 || ::poll(&input, 1, 0) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orbit;
    std::ios::sync_with_stdio(false);

    bool realtime = false;
    const desktop::Options options =
        desktop::parseOptions(argc, argv, "ORBITUNE without a window, steered from standard input",
                              {{"--realtime", "Keep real time, also between commands", realtime}});
    int status = EXIT_SUCCESS;
    try {
        Driver driver(options, realtime ? HeadlessHost::Clock::Real : HeadlessHost::Clock::Virtual);
        for (std::string line; !Director::get().isEnding();) {
            while (realtime && !isInputWaiting()) driver.frame();
            if (!std::getline(std::cin, line)) break;
            // endl flushes, so the answer is out before the next read blocks.
            if (!line.empty()) std::cout << execute(driver, line) << std::endl;
        }
    } catch (const std::runtime_error& error) {
        logLine("cannot start: %s", error.what());
        status = EXIT_FAILURE;
    }
    // Network threads may still be at work, so the libraries' exit handlers must not pull anything from under them.
    std::quick_exit(status);
}
