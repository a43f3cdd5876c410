#pragma once

#include <json/value.h>
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace orbit::test {

/// One of our programs, or any by its full path, as a child, talked to line by line. It is killed when this goes away.
class Process {
public:
    Process(const std::string& program, std::vector<std::string> arguments);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void writeLine(const std::string& line);
    /// Empty once the child has ended.
    std::string readLine();

    void signal(int number) const;
    void kill();
    /// Closes its input and waits; the answer is its exit status, or -1 after a signal.
    int finish();

private:
    pid_t m_pid = 0;
    FILE *m_input = nullptr, *m_output = nullptr;
};

/// orbitune-drive: for a restart, or for a second player.
class GameProcess : public Process {
public:
    explicit GameProcess(std::vector<std::string> arguments) : Process("orbitune-drive", std::move(arguments)) {}

    /// The whole answer.
    std::string ask(const std::string& command);
    /// What follows "ok"; the test fails on any other answer.
    std::string tell(const std::string& command);
    Json::Value tree(const std::string& path = {});
    std::string text(const std::string& path) { return tree(path)["text"].asString(); }
};

/// orbitune-server on the given port, or on any free one.
class ServerProcess : public Process {
public:
    explicit ServerProcess(const std::string& dataFolder, int port = 0, std::vector<std::string> more = {});

    /// HOST:PORT
    const std::string& address() const { return m_address; }
    int port() const { return std::stoi(m_address.substr(m_address.rfind(':') + 1)); }

private:
    std::string m_address;
};

}  // namespace orbit::test
