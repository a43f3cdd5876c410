/*
 * Runs child programs with their standard input and output on pipes, one line for a command and
 * one for its answer. The constructor spawns the child, writeLine and readLine talk to it, and
 * finish closes its input and reaps it; kill sends SIGKILL first. A zero m_pid marks a child
 * already reaped, so kill and finish can be repeated.
 */
#include "tests/support/Process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <utility>

#include "platform/core/Json.h"

namespace orbit::test {
namespace {

std::vector<std::string> serverArguments(const std::string& dataFolder, int port, std::vector<std::string> more) {
    more.insert(more.end(), {"--data", dataFolder, "--port", std::to_string(port)});
    return more;
}

}  // namespace

Process::Process(const std::string& program, std::vector<std::string> arguments) {
    // Writing to a child that has ended then fails with an error instead of ending the test
    // program.
    std::signal(SIGPIPE, SIG_IGN);
    int input[2], output[2];
    // Close-on-exec keeps these ends out of every child, where an inherited write end would hold
    // back end-of-file. The copies that dup2 makes below do not carry the flag.
    if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    // A full path in `program` replaces the folder, as operator/ does with an absolute right side.
    arguments.insert(arguments.begin(), std::filesystem::path(ORBITUNE_BIN_DIR) / program);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int error = ::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot start " + program);

    ::close(input[0]);
    ::close(output[1]);
    m_input = ::fdopen(input[1], "w");
    m_output = ::fdopen(output[0], "r");
}

Process::~Process() {
    kill();
    std::fclose(m_output);
}

void Process::writeLine(const std::string& line) {
    if (!m_input) return;
    std::fprintf(m_input, "%s\n", line.c_str());
    std::fflush(m_input);
}

std::string Process::readLine() {
    std::string line;
    for (int c = std::fgetc(m_output); c != EOF && c != '\n'; c = std::fgetc(m_output)) line += static_cast<char>(c);
    return line;
}

void Process::signal(int number) const {
    // A pid of 0 would send the signal to the whole process group of the tests.
    if (m_pid) ::kill(m_pid, number);
}

void Process::kill() {
    signal(SIGKILL);
    finish();
}

int Process::finish() {
    if (!m_pid) return -1;
    // Closing comes before the wait, since a child that reads until end-of-file would otherwise
    // never end. The null left behind turns later writeLine calls into no-ops.
    std::fclose(std::exchange(m_input, nullptr));
    int status = 0;
    ::waitpid(std::exchange(m_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProcess::ask(const std::string& command) {
    writeLine(command);
    return readLine();
}

std::string GameProcess::tell(const std::string& command) {
    const std::string answer = ask(command);
    EXPECT_TRUE(answer.starts_with("ok")) << command << " -> " << answer;
    return answer.starts_with("ok ") ? answer.substr(3) : std::string();
}

Json::Value GameProcess::tree(const std::string& path) {
    return json::parse(tell(path.empty() ? "tree" : "tree " + path)).value_or(Json::Value());
}

ServerProcess::ServerProcess(const std::string& dataFolder, int port, std::vector<std::string> more)
    : Process("orbitune-server", serverArguments(dataFolder, port, std::move(more))) {
    const std::string greeting = readLine();
    // The address is the last word of the greeting, so construction lasts until the server has
    // printed that line.
    m_address = greeting.substr(greeting.rfind(' ') + 1);
}

}  // namespace orbit::test
