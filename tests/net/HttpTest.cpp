/*
 * Runs the HTTP client, the cookie jar and the downloader, mostly against a local fake server, and
 * checks both what comes back and what was sent. A test registers answers by path, sends its
 * requests, lets test::settle() bring in the callbacks and then compares the replies or the
 * requests that the server recorded. The download tests build on the same fixture and log each
 * task's end as its identifier and an outcome.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/core/Files.h"
#include "platform/net/CookieJar.h"
#include "platform/net/Downloader.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Rerouting.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Pump.h"
#include "tests/support/TempFolder.h"

namespace orbit {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Http : public testing::Test {
protected:
    HttpResponse fetch(HttpRequest request) {
        // The status of -1 means that the callback never ran, which keeps that case apart from the
        // 0 of a failed transfer.
        HttpResponse result{.status = -1};
        // The reply is copied out through references to locals, so the callback has to run before
        // settle() returns.
        request.callback = [&](HttpClient*, const HttpResponse* response) { result = *response; };
        m_client.sendImmediate(request);
        test::settle();
        return result;
    }

    std::string cookieSentTo(const std::string& url) {
        // Only the Cookie header of this latest request matters; the reply itself is dropped. No
        // cookie reads as an empty string.
        fetch({.url = url});
        return m_server.requests().back().headers["Cookie"];
    }

    test::FakeServer& m_server = test::FakeServer::get();
    HttpClient& m_client = *HttpClient::getInstance();
    test::TempFolder m_folder;
};

TEST_F(Http, PostsBytesAndHeadersToAReroutedHostPastAnyProxy) {
    setenv("http_proxy", "http://127.0.0.1:4", 1);
    // The length is given because the text holds a zero byte; without it the string would end
    // after the a.
    const std::string bytes("a\0b", 3);
    m_server.answer("/echo", {bytes});
    net::reroute("game.test", {"127.0.0.1", m_server.port()});

    const HttpResponse response = fetch({.url = "http://game.test:8080/echo",
                                         .method = HttpRequest::Method::Post,
                                         .headers = {"X-Key: 7"},
                                         .body = bytes});
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, bytes);
    auto request = m_server.requests().at(0);
    // Rerouting changes only where the connection goes: the server still sees the host and port
    // that were asked for.
    EXPECT_EQ(request.line, "POST game.test:8080/echo");
    EXPECT_EQ(request.body, bytes);
    EXPECT_EQ(request.headers["X-Key"], "7");
}

TEST_F(Http, QueuedRequestsAreAnsweredInOrder) {
    // Four MiB make the first answer much the slowest, so replies handed over as they finish would
    // come out of order.
    m_server.answer("/slow", {std::string(4 << 20, 'x')});
    std::string order;
    for (const char* path : {"/slow", "/b", "/c"})
        m_client.send(
            {.url = m_server.url(path), .tag = path, .callback = [&](auto*, auto* reply) { order += reply->tag; }});
    test::settle();
    EXPECT_EQ(order, "/slow/b/c");
}

TEST_F(Http, NoWholeAnswerIsStatusZero) {
    m_server.answer("/cut", {.body = "half", .missingBytes = 4});
    files::write(m_folder / "secret", "secret");
    // The file does exist, so its status of 0 shows that such an address is refused and not merely
    // that nothing was found.
    for (const std::string& url : {m_server.url("/cut"), "http://127.0.0.1:" + std::to_string(test::kDeadPort),
                                   "file://" + m_folder / "secret", std::string()}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    EXPECT_FALSE(fetch({.url = m_server.url("/absent")}).succeeded());
}

TEST_F(Http, FollowsOrReportsARedirect) {
    m_server.answer("/old", {.status = 302, .headers = "Location: /new\r\n"});
    m_server.answer("/new", {"here"});
    EXPECT_EQ(fetch({.url = m_server.url("/old")}).body, "here");
    // The Location header holds only a path, yet the reported address is expected in full.
    EXPECT_EQ(fetch({.url = m_server.url("/old"), .followRedirects = false}).redirectUrl, m_server.url("/new"));
}

TEST_F(Http, CookiesStayWithTheirHostAndJarInAFileForItsOwnerOnly) {
    // Both names lead to the same server, so the cookies have to be kept apart by host name and
    // not by address.
    for (const char* host : {"a.test", "b.test"}) net::reroute(host, {"127.0.0.1", m_server.port()});
    m_client.enableCookies(m_folder / "jar");
    for (const std::string value : {"old", "new"}) {
        m_server.answer("/in", {.headers = "Set-Cookie: id=" + value + "; HttpOnly\r\n"});
        fetch({.url = "http://a.test/in"});
    }
    EXPECT_EQ(cookieSentTo("http://b.test/"), "");
    m_client.enableCookies();
    EXPECT_EQ(cookieSentTo("http://a.test/"), "");

    EXPECT_EQ(fs::status(m_folder / "jar").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // The file is loaded under a new name, so the cookie must come from what was written to disk
    // and not from something remembered for the old path.
    fs::rename(m_folder / "jar", m_folder / "after-restart");
    m_client.enableCookies(m_folder / "after-restart");
    EXPECT_EQ(cookieSentTo("http://a.test/"), "id=new");
}

TEST(CookieJar, ASlowTransferDoesNotBringBackAReplacedCookie) {
    net::CookieJar jar("");
    jar.update({}, {"old"});
    jar.update({"old"}, {"new"});
    // The first list is what a transfer started with, the second what it ended with. This one
    // started before the replacement and still carries old; only other is new to it, so old stays
    // gone and new stays.
    jar.update({"old"}, {"old", "other"});
    EXPECT_THAT(jar.cookies(), ElementsAre("new", "other"));
}

class Download : public Http {
protected:
    Download() {
        m_downloader->onFileTaskSuccess = [this](auto& task) { m_outcomes.push_back(task.identifier + " done"); };
        m_downloader->onTaskError = [this](auto& task, auto&) { m_outcomes.push_back(task.identifier + " failed"); };
    }

    void download(const std::string& name, const std::string& target) {
        m_downloader->createDownloadFileTask(m_server.url("/" + name), target, name);
        test::settle();
    }

    std::unique_ptr<Downloader> m_downloader = std::make_unique<Downloader>();
    std::vector<std::string> m_outcomes;
};

TEST_F(Download, ReportsProgressUpToTheWholeFile) {
    const std::string song(300'000, 's');
    m_server.answer("/song", {song});
    std::int64_t sum = 0;
    m_downloader->onTaskProgress = [&](auto&, auto received, auto total, auto expected) {
        // Received is the amount since the last report and total the amount so far: reports of
        // 100,000 and 200,000 bytes go with totals of 100,000 and 300,000.
        EXPECT_EQ(sum += received, total);
        EXPECT_EQ(expected, std::ssize(song));
    };
    download("song", m_folder / "song");
    EXPECT_THAT(m_outcomes, ElementsAre("song done"));
    EXPECT_EQ(sum, std::ssize(song));
    EXPECT_EQ(files::read(m_folder / "song"), song);
}

TEST_F(Download, AFailureLeavesNoFileBehind) {
    m_server.answer("/cut", {.body = "half", .missingBytes = 4});
    m_server.answer("/empty", {.status = 204});
    m_server.answer("/fine", {"whole"});
    for (const char* name : {"cut", "absent", "empty"}) download(name, m_folder / name);
    // The server has a whole answer for this name, so this download and the next can fail only
    // because of their targets.
    download("fine", m_folder / "no/such/folder");
    download("fine", "");
    EXPECT_THAT(m_outcomes, ElementsAre("cut failed", "absent failed", "empty failed", "fine failed", "fine failed"));
    // An empty folder shows that no partly written file is left either.
    EXPECT_TRUE(fs::is_empty(m_folder.path()));
}

TEST_F(Download, AnOwnerThatIsGoneHearsNothingMore) {
    m_server.answer("/song", {std::string(300'000, 's')});
    int reports = 0;
    m_downloader->onTaskProgress = [&](auto&&...) {
        m_downloader.reset();
        ++reports;
    };
    download("song", m_folder / "song");
    // The downloader is destroyed during its first progress report; after that neither more
    // progress nor an outcome may arrive.
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(m_outcomes, ElementsAre());
}

}  // namespace
}  // namespace orbit
