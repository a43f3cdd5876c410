#pragma once

#include <gmock/gmock.h>

#include <sys/types.h>

#include <cstdio>
#include <optional>

#include "Wire.h"
#include "server/Server.h"
#include "tests/support/TempFolder.h"

namespace server::test {

inline constexpr int kOk = 2000;
inline constexpr int kFailed = 2001;

/// Whether a JSON value has at least the members of `expected`, at any depth. Arrays must match in length.
bool contains(const Json::Value& actual, const Json::Value& expected);
MATCHER_P(Has, expected, expected) { return contains(arg, json(expected)); }

/// A device: it keeps its cookie.
struct Client {
    Json::Value post(const std::string& command, const std::string& body);
    Json::Value ask(const std::string& command, const std::string& message = "null");
    int resultOf(const std::string& command, const std::string& message = "null");
    Json::Value page(const std::string& name, int chart) const;
    /// A single play; the notes that are not perfect are good.
    Json::Value play(int chart, int perfect);
    Json::Value signInAgain();

    int port = 0;
    std::string cookie;
    std::string uuid;
};

/// A running server with one song. Chart 1 (EASY, 10 notes) is free, 2 (CORE, 20 notes) costs 1000 Form and needs 1,
/// 3 (EXTRA, 40 notes) costs 300 ZD and needs 2. Avatar 1 always fuses, avatar 2 never. Players start with 1000 ZD
/// and 5000 Form, and have one trial play.
class ServerTest : public ::testing::Test {
protected:
    ServerTest();

    void restart();
    Client stranger() const { return {.port = running->port()}; }
    Client guest(const std::string& nickname) const;
    /// Runs statements on the server's file and returns their rows as text.
    std::string sql(const std::string& statements) const;
    /// All that the server stores.
    std::string everything() const;

    orbit::test::TempFolder folder;
    Options options;
    std::optional<Server> running;
};

/// The server program in a process of its own, which ends as in a power cut.
class Program {
public:
    explicit Program(const Options& options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The most memory that it has held at once, in kB.
    long peakMemory() const;

    int port = 0;

private:
    std::FILE* m_output = nullptr;
    pid_t m_process = 0;
};

}  // namespace server::test
