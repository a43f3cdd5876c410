/*
 * Builds a small content folder, runs the server on it inside the test process or in a process of
 * its own, and talks to it over HTTP as a player's device would. The content is on disk before the
 * server starts, and a guest signs in first, because post() picks up the session cookie that later
 * requests send. Tests also reach past the server into its SQLite file, to arrange a state or to
 * compare all that is stored before and after.
 */
#include "Fixture.h"

#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>

namespace server::test {
namespace {

// Paths are relative to the content folder. Expected numbers in the tests derive from these
// values: a perfect run of chart 1 is worth 50000 + level 2 × 1000 = 52000, and a good note counts
// 0.5 of a perfect one.
constexpr std::pair<const char*, const char*> kContent[] = {
    {"config.json", R"({
        "perfectper": "1", "greatper": "0.75", "goodper": "0.5", "missper": "0", "easy_basescore": "50000",
        "core_basescore": "60000", "extra_basescore": "70000", "chart_bonusscore": "1000",
        "avatar_gradescore": "1000", "avatar_plusscore": "500", "playform_base": "100", "playexp_base": "40",
        "start_zd": "1000", "start_form": "5000", "trialplay_count": "1", "gotchacost": "700",
        "gotcharetrycost": "30", "synthesiscost_bronze": "500"})"},
    {"grades.json", R"([{"gradename": "Bronze", "value": 1, "semigrade": 3}])"},
    {"notices.json", R"([{"target": 2, "picture": {"en": "hello.png", "ko": "annyeong.png"}}])"},
    {"items.json", R"([
        {"idx": 1, "goods": "freechart", "amount": 7, "iszd": true, "price": 150},
        {"idx": 4, "goods": "freesong", "amount": 7, "iszd": true, "price": 80},
        {"idx": 7, "goods": "nick", "amount": 1, "iszd": true, "price": 100},
        {"idx": 13, "goods": "form", "amount": 2100, "iszd": true, "price": 50},
        {"idx": 16, "goods": "form", "amount": 42000, "iszd": true, "price": 5000}])"},
    {"avatars.json", R"([
        {"idx": 0, "max_exp": 100, "gotcha": 500, "enable": true},
        {"idx": 1, "max_exp": 100, "add_exp": 10, "max_grade": 3, "gotcha": 500, "synthesis": 100, "enable": true},
        {"idx": 2, "max_exp": 100, "add_exp": 10, "max_grade": 3, "gotcha": 500, "synthesis": 0, "enable": false}])"},
    {"songs/tune.json", R"({"name": "Tune", "total": 60, "file": "tune.ogg", "charts": [
        {"chartidx": 1, "levelname": "EASY", "level": 2, "totalnote": 10},
        {"chartidx": 2, "levelname": "CORE", "level": 6, "totalnote": 20, "point": 1000, "if_per": 1},
        {"chartidx": 3, "levelname": "EXTRA", "level": 10, "totalnote": 40, "point": 300, "iszd": true,
         "if_per": 2}]})"},
    {"charts/1.json", R"([{"line": 3, "time": 1.5}])"},
    {"texts/one.json", R"({"interface": {"1": {"en": "Yes", "ko": "예"}}, "item": {"7": {"en": "Name"}}})"},
    {"texts/two.json", R"({"interface": {"2": {"en": "No"}}})"},
    {"music/tune.ogg", "la la"},
    {"notice/hello.png", "a picture"},
};

// Joins columns and rows alike with single spaces, so the rows (1, NULL) and (2, x) become "1 NULL
// 2 x" and row borders are lost. SQLite hands over SQL NULL as a null pointer, and a result other
// than SQLITE_OK would abort the statement.
int appendRow(void* text, int columns, char** values, char**) {
    std::string& rows = *static_cast<std::string*>(text);
    for (int column = 0; column < columns; ++column) {
        rows += (rows.empty() ? "" : " ") + std::string(values[column] ? values[column] : "NULL");
    }
    return SQLITE_OK;
}

}  // namespace

bool contains(const Json::Value& actual, const Json::Value& expected) {
    // Numbers compare by value whatever their JSON type, so 75 matches 75.0, but the string "75"
    // does not.
    if (expected.isNumeric()) return actual.isNumeric() && actual.asDouble() == expected.asDouble();
    if (actual.type() != expected.type()) return false;
    if (expected.isArray()) return std::equal(actual.begin(), actual.end(), expected.begin(), expected.end(), contains);
    if (!expected.isObject()) return actual == expected;
    // A missing member of a const value reads as null, so an expected null also matches an absent
    // member.
    return std::ranges::all_of(expected.getMemberNames(),
                               [&](const std::string& name) { return contains(actual[name], expected[name]); });
}

Json::Value Client::post(const std::string& command, const std::string& body) {
    const Answer answer = http(port, "POST /ORBITUNE/" + command, body, cookie);
    EXPECT_EQ(answer.status, 200) << command;
    // An answer without a session leaves the old cookie in place.
    if (const auto start = answer.head.find("session="); start != std::string::npos) {
        cookie = answer.head.substr(start, answer.head.find(';', start) - start);
    }
    return json(answer.body);
}

Json::Value Client::ask(const std::string& command, const std::string& message) {
    return post(command, "msg=" + message + "\n");
}

int Client::resultOf(const std::string& command, const std::string& message) {
    // An answer without a result gives 0, which is neither kOk nor kFailed.
    return ask(command, message)["result"].asInt();
}

Json::Value Client::page(const std::string& name, int chart) const {
    // The pages take plain form fields and know the player by uuid; no cookie is sent.
    return json(http(port, "POST /orbitune/" + name, "chartidx=" + std::to_string(chart) + "&uuid=" + uuid).body);
}

Json::Value Client::play(int chart, int perfect) {
    // Keep perfect within 0 and the chart's note count, or the good count turns negative. For
    // chart 1, play(1, 5) reports 5 perfect, 5 good and a combo of 10.
    const int notes = ask("GamePlay", R"({"chartidx": )" + std::to_string(chart) + "}")["totalnote"].asInt();
    Json::Value counts = json(R"({"great": 0, "miss": 0})");
    counts["prfect"] = perfect;
    counts["good"] = notes - perfect;
    counts["combo"] = notes;
    return ask("GameEnd", counts.toStyledString());
}

Json::Value Client::signInAgain() { return ask("Quick", R"({"uuid": ")" + uuid + "\"}"); }

ServerTest::ServerTest() : options{.contentFolder = folder / "content", .dataFolder = folder / "data", .seed = 1} {
    for (const auto& [name, text] : kContent) {
        std::filesystem::create_directories((options.contentFolder / name).parent_path());
        // The temporary stream closes at the end of the statement, so each file is complete before
        // restart() reads the folder.
        std::ofstream(options.contentFolder / name) << text;
    }
    restart();
}

// emplace() destroys the running server before it builds the next one. The new server may listen
// on another port, so clients must be given it anew.
void ServerTest::restart() { running.emplace(options); }

Client ServerTest::guest(const std::string& nickname) const {
    Client client = stranger();
    client.uuid = client.ask("GuestLogin", R"({"nick": ")" + nickname + "\"}")["uuid"].asString();
    return client;
}

std::string ServerTest::sql(const std::string& statements) const {
    sqlite3* db = nullptr;
    sqlite3_open((options.dataFolder / kDatabaseFile).c_str(), &db);
    // The server may hold a lock on the same file; wait up to 5 seconds for it instead of failing
    // at once.
    sqlite3_busy_timeout(db, 5000);
    std::string rows;
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), appendRow, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return rows;
}

std::string ServerTest::everything() const {
    std::string rows;
    // Reading names back by whitespace fits the way appendRow() joins them, as long as no table
    // name contains a space.
    std::istringstream tables(sql("SELECT name FROM sqlite_schema WHERE type = 'table'"));
    for (std::string table; tables >> table;) rows += table + ": " + sql("SELECT * FROM " + table) + "\n";
    return rows;
}

Program::Program(const Options& options) {
    // The shell prints its own process id and then becomes the server through exec, so the id
    // stays valid for kill() and /proc. Port 0 lets the system choose a free one.
    const std::string command = "echo $$; exec '" ORBITUNE_BIN_DIR "/orbitune-server' --port 0 --content '" +
                                options.contentFolder.string() + "' --data '" + options.dataFolder.string() + "'";
    m_output = popen(command.c_str(), "r");
    // Blocks until the server reports its port, so a client can connect as soon as the constructor
    // returns.
    EXPECT_EQ(std::fscanf(m_output, "%d listening on 127.0.0.1:%d", &m_process, &port), 2);
}

Program::~Program() {
    // An id of 0 would signal the test's own process group. The kill comes before pclose(), which
    // waits for the process to end.
    if (m_process > 0) kill(m_process, SIGKILL);
    pclose(m_output);
}

long Program::peakMemory() const {
    std::ifstream status("/proc/" + std::to_string(m_process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find_first_of("0123456789")));
    }
    return 0;
}

}  // namespace server::test
