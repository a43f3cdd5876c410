// libFuzzer's two entry points. FUZZ_TARGET names the target, and its seeds are written to the folder FUZZ_CORPUS.

#include <cstdlib>
#include <fstream>

#include "tests/fuzz/targets/Targets.h"

namespace {

orbit::fuzz::Target* g_target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_target = new orbit::fuzz::Target(orbit::fuzz::kTargets.at(std::getenv("FUZZ_TARGET"))());
    for (size_t i = 0; i < g_target->seeds.size(); ++i) {
        std::ofstream(std::getenv("FUZZ_CORPUS") + ("/seed" + std::to_string(i))) << g_target->seeds[i];
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    g_target->feed({data, size});
    return 0;
}
