/*
 * Feeds each target its own seeds, whole and cut short, in an ordinary test run without the
 * fuzzer.
 */
#include <gtest/gtest.h>

#include "tests/fuzz/targets/Targets.h"

namespace orbit::fuzz {
namespace {

using Seeds = testing::TestWithParam<std::string>;

TEST_P(Seeds, AreSurvivedWholeAndCutShort) {
    const Target target = kTargets.at(GetParam())();
    for (const std::string& seed : target.seeds) {
        // A seed of 20 bytes goes in as 20, 17, 10 and 2 bytes.
        for (const size_t eighths : {8, 7, 4, 1}) target.feed(seed.substr(0, seed.size() * eighths / 8));
    }
}

INSTANTIATE_TEST_SUITE_P(Each, Seeds, testing::Values("replies", "socket", "files", "scripts", "decoders", "server"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace orbit::fuzz
