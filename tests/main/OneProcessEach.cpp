// Each of our tests runs in a process of its own, as ctest runs them: the game's singletons exist once a process. A
// test program started by hand with more than one test therefore starts itself again for each test, and sums up.

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kOneTest = "ORBITUNE_ONE_TEST";
constexpr std::string_view kFilter = "--gtest_filter=";

/// Runs this program again with the arguments given and one test only. The answer is its exit status, or -1.
int runAgain(std::vector<std::string> arguments, std::string* output = nullptr) {
    int pipe[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        if (::pipe(pipe) != 0) return -1;
        posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
    }
    arguments.insert(arguments.begin(), "/proc/self/exe");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        ::close(pipe[1]);
        char buffer[4096];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) output->append(buffer, got);
        ::close(pipe[0]);
    }
    int status = 0;
    if (error != 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// "Suite.Name" of each test in a listing of --gtest_list_tests.
std::vector<std::string> testsListed(const std::string& listing) {
    std::vector<std::string> tests;
    std::string suite;
    for (std::size_t start = 0, end; start < listing.size(); start = end + 1) {
        end = std::min(listing.find('\n', start), listing.size());
        const std::string line = listing.substr(start, end - start);
        const std::string name = line.substr(0, line.find_first_of(" #", line.find_first_not_of(' ')));
        if (name.empty()) continue;
        if (line.starts_with(' ')) {
            tests.push_back(suite + name.substr(name.find_first_not_of(' ')));
        } else {
            suite = name;
        }
    }
    return tests;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> given(argv + 1, argv + argc);
    testing::InitGoogleMock(&argc, argv);
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool oneTest =
        std::getenv(kOneTest) || GTEST_FLAG_GET(list_tests) || filter.find_first_of("*?:-") == std::string::npos;
    if (oneTest) return RUN_ALL_TESTS();

    ::setenv(kOneTest, "1", 1);
    std::vector<std::string> others;
    for (const std::string& argument : given) {
        if (!argument.starts_with(kFilter)) others.push_back(argument);
    }
    std::string listing;
    std::vector<std::string> listingArguments = others;
    listingArguments.insert(listingArguments.end(), {std::string(kFilter) + filter, "--gtest_list_tests"});
    if (runAgain(listingArguments, &listing) != 0) return EXIT_FAILURE;

    std::vector<std::string> failed;
    const std::vector<std::string> tests = testsListed(listing);
    for (const std::string& test : tests) {
        std::vector<std::string> arguments = others;
        arguments.push_back(std::string(kFilter) + test);
        if (runAgain(arguments) != 0) failed.push_back(test);
    }
    for (const std::string& test : failed) std::printf("FAILED %s\n", test.c_str());
    std::printf("%zu passed, %zu failed\n", tests.size() - failed.size(), failed.size());
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
