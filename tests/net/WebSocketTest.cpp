#include <gmock/gmock.h>

#include <set>

#include "platform/net/Rerouting.h"
#include "platform/net/WebSocket.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Pump.h"
#include "tests/support/RawSocketServer.h"

namespace orbit {
namespace {

using test::RawSocketServer;
using testing::ElementsAre;

class Socket : public testing::Test, public WebSocket::Listener {
protected:
    void open() {
        net::reroute("battle.test", {"127.0.0.1", m_server.port()});
        m_socket.emplace(*this, "ws://battle.test:9000/p/Server");
        ASSERT_TRUE(test::pumpUntil([&] { return !m_events.empty() && m_server.sockets() == 1; }));
    }
    bool awaitClose() {
        return test::pumpUntil([&] { return !m_events.empty() && m_events.back() == "close"; });
    }

    void onOpen(WebSocket*) override { m_events.push_back("open"); }
    void onClose(WebSocket*) override { m_events.push_back("close"); }
    void onError(WebSocket*, const std::string&) override { m_events.push_back("error"); }
    void onMessage(WebSocket*, const std::string& text) override {
        m_events.push_back(text);
        if (text == "go away") m_socket.reset();
    }

    test::FakeServer& m_server = test::FakeServer::get();
    std::optional<WebSocket> m_socket;
    std::vector<std::string> m_events;
};

TEST_F(Socket, DeliversMessagesUntilThePeerHangsUp) {
    open();
    const std::string large(70'000, 'x');
    m_server.push("small");
    m_server.push(large);
    m_server.hangUp();
    ASSERT_TRUE(awaitClose());
    EXPECT_THAT(m_events, ElementsAre("open", "small", large, "close"));
    EXPECT_EQ(m_socket->getReadyState(), WebSocket::State::Closed);
}

TEST_F(Socket, AMessageOverAMegabyteFailsTheConnection) {
    open();
    const std::string largest(1 << 20, 'x');
    m_server.push(largest);
    m_server.push(largest + "x");
    ASSERT_TRUE(awaitClose());
    EXPECT_THAT(m_events, ElementsAre("open", largest, "error", "close"));
}

TEST_F(Socket, AnswersTheServersCloseWithItsStatusCode) {
    open();
    m_server.hangUp("\x03\xe9going away");
    ASSERT_TRUE(awaitClose());
    ASSERT_TRUE(test::pumpUntil([&] { return !m_server.closes().empty(); }));
    EXPECT_THAT(m_server.closes(), ElementsAre("\x03\xe9"));
}

TEST_F(Socket, WhatWasSentBeforeClosingStillGoesOut) {
    open();
    m_socket->send("last words");
    m_socket->close();
    m_socket->send("too late");
    ASSERT_TRUE(awaitClose());
    ASSERT_TRUE(test::pumpUntil([&] { return !m_server.messages().empty(); }));
    EXPECT_THAT(m_server.messages(), ElementsAre("last words"));
}

TEST_F(Socket, MayBeDestroyedFromItsOwnNotification) {
    open();
    m_server.push("go away");
    m_server.push("unheard");
    ASSERT_TRUE(test::pumpUntil([&] { return !m_socket; }));
    test::settle();
    EXPECT_THAT(m_events, ElementsAre("open", "go away"));
}

TEST_F(Socket, AFailedConnectionIsAnErrorAndThenAClose) {
    const std::string live = "ws://127.0.0.1:" + std::to_string(m_server.port());
    for (const std::string& url : {"ws://127.0.0.1:" + std::to_string(test::kDeadPort) + "/p/Server", live + "/plain",
                                   live + "/p/Server\r\nX-Injected: 1", std::string("ws://:/")}) {
        m_events.clear();
        m_socket.emplace(*this, url);
        test::settle();
        EXPECT_THAT(m_events, ElementsAre("error", "close")) << url;
    }
}

// Against a server that says exactly what it is told. The socket presents a ticket as soon as it opens, as the game's
// does.
class RawSocket : public testing::Test, public WebSocket::Listener {
protected:
    /// Opens a socket to a server that sends `frames` first and waits until they have had their effect.
    std::vector<RawSocketServer::Frame> exchange(const std::string& frames, size_t events) {
        RawSocketServer server(frames);
        m_socket.emplace(*this, "ws://127.0.0.1:" + std::to_string(server.port()) + "/p/Server");
        EXPECT_TRUE(test::pumpUntil([&] { return m_events.size() >= events; }));
        m_socket.reset();
        return awaitHangUp(server);
    }
    std::vector<RawSocketServer::Frame> awaitHangUp(const RawSocketServer& server) {
        std::vector<RawSocketServer::Frame> frames;
        EXPECT_TRUE(test::pumpUntil([&] {
            frames = server.visits().empty() ? frames : RawSocketServer::framesIn(server.visits().back().after);
            return !frames.empty() && frames.back().opcode == 8;
        }));
        return frames;
    }

    void onOpen(WebSocket* socket) override {
        m_events.push_back("open");
        socket->send("ticket");
    }
    bool awaitClose() {
        return test::pumpUntil([&] { return !m_events.empty() && m_events.back() == "close"; });
    }

    void onClose(WebSocket*) override { m_events.push_back("close"); }
    void onError(WebSocket*, const std::string&) override { m_events.push_back("error"); }
    void onMessage(WebSocket*, const std::string& text) override { m_events.push_back(text); }

    std::optional<WebSocket> m_socket;
    std::vector<std::string> m_events;
};

TEST_F(RawSocket, EveryHandshakeSendsAFreshRandomKey) {
    RawSocketServer server;
    std::set<std::string> keys;
    for (int i = 0; i < 32; ++i) {
        m_socket.emplace(*this, "ws://127.0.0.1:" + std::to_string(server.port()) + "/p/Server");
        ASSERT_TRUE(test::pumpUntil([&] { return !m_events.empty(); }));
        EXPECT_THAT(m_events, ElementsAre("open"));
        m_events.clear();
        m_socket.reset();
    }
    ASSERT_TRUE(test::pumpUntil([&] { return server.visits().size() == 32; }));
    for (const auto& visit : server.visits()) {
        const std::string key = RawSocketServer::header(visit.handshake, "Sec-WebSocket-Key").value_or("");
        // Sixteen bytes in Base64.
        EXPECT_THAT(key, testing::MatchesRegex("[A-Za-z0-9+/]{21}[AQgw]==")) << key;
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), 32u);
}

// We ask for no sub-protocol and no extension, so an answer that names one is no answer to our request.
TEST_F(RawSocket, AWrongAcceptOrWhatWasNotAskedForFailsTheConnectionBeforeTheTicketGoes) {
    const std::vector<std::pair<std::string, RawSocketServer::Answer>> answers{
        {"a sub-protocol", RawSocketServer::properAnswerWith("Sec-WebSocket-Protocol: chat\r\n")},
        {"an extension", RawSocketServer::properAnswerWith("Sec-WebSocket-Extensions: permessage-deflate\r\n")},
        {"an empty extension", RawSocketServer::properAnswerWith("Sec-WebSocket-Extensions: \r\n")},
        {"missing", [](const std::string&) { return RawSocketServer::upgrade(""); }},
        {"another key's",
         [](const std::string&) {
             return RawSocketServer::upgrade(
                 "Sec-WebSocket-Accept: " + RawSocketServer::acceptFor("dGhlIHNhbXBsZSBub25jZQ==") + "\r\n");
         }},
        {"the key itself",
         [](const std::string& key) { return RawSocketServer::upgrade("Sec-WebSocket-Accept: " + key + "\r\n"); }},
    };
    for (const auto& [name, answer] : answers) {
        RawSocketServer server(RawSocketServer::text("{}"), answer);
        m_events.clear();
        m_socket.emplace(*this, "ws://127.0.0.1:" + std::to_string(server.port()) + "/p/Server");
        ASSERT_TRUE(test::pumpUntil([&] { return !m_events.empty() && m_events.back() == "close"; })) << name;
        EXPECT_THAT(m_events, ElementsAre("error", "close")) << name;
        m_socket.reset();
        test::settle();
        ASSERT_EQ(server.visits().size(), 1u) << name;
        for (const auto& frame : RawSocketServer::framesIn(server.visits()[0].after))
            EXPECT_NE(frame.payload, "ticket") << name;
    }
}

// Each frame's mask is new, as the protocol asks of a strong source: none comes round again.
TEST_F(RawSocket, EveryFrameHasAMaskOfItsOwn) {
    // The stream answers pings by itself, and draws the pongs' masks from the same generator.
    constexpr int kMessages = 600, kPings = 300;
    std::string pings;
    for (int i = 0; i < kPings; ++i) pings += RawSocketServer::frame(0x89, "p");
    RawSocketServer server(pings);
    m_socket.emplace(*this, "ws://127.0.0.1:" + std::to_string(server.port()) + "/p/Server");
    ASSERT_TRUE(test::pumpUntil([&] { return !m_events.empty(); }));
    for (int i = 0; i < kMessages; ++i) m_socket->send("{}");
    std::vector<RawSocketServer::Frame> frames;
    ASSERT_TRUE(test::pumpUntil([&] {
        frames = RawSocketServer::framesIn(server.visits().at(0).after);
        return frames.size() == kMessages + kPings + 1;
    }));
    EXPECT_EQ(std::ranges::count(frames, 0xA, &RawSocketServer::Frame::opcode), kPings);
    std::set<std::string> masks;
    for (const auto& frame : frames) masks.insert(frame.mask);
    EXPECT_EQ(masks.size(), frames.size());
}

// Cut into fragments, a long message would take a mask for each from the generator's one block of words, and the
// seventeenth would repeat the first.
TEST_F(RawSocket, ALongMessageGoesAsOneFrame) {
    RawSocketServer server;
    m_socket.emplace(*this, "ws://127.0.0.1:" + std::to_string(server.port()) + "/p/Server");
    ASSERT_TRUE(test::pumpUntil([&] { return !m_events.empty(); }));
    const std::string large(100'000, 'x');
    m_socket->send(large);
    std::vector<RawSocketServer::Frame> frames;
    ASSERT_TRUE(test::pumpUntil([&] {
        frames = RawSocketServer::framesIn(server.visits().at(0).after);
        size_t received = 0;
        for (const auto& frame : frames) received += frame.payload.size();
        return received >= std::string("ticket").size() + large.size();
    }));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].opcode, 1);
    EXPECT_TRUE(frames[1].final);
    EXPECT_EQ(frames[1].payload, large);
}

// A peer that reads nothing more may not make the game's queue grow without end. Its failure is that of a lost
// connection, so the game reconnects as after any other.
TEST_F(RawSocket, APeerThatStopsReadingFailsTheConnectionOnceTheQueueIsFull) {
    RawSocketServer server;
    server.stopReading();
    m_socket.emplace(*this, "ws://127.0.0.1:" + std::to_string(server.port()) + "/p/Server");
    ASSERT_TRUE(test::pumpUntil([&] { return !m_events.empty(); }));
    const std::string score(64 << 10, 's');
    for (int sent = 0; sent < 1000 && m_socket->getReadyState() == WebSocket::State::Open; ++sent) {
        m_socket->send(score);
        mainThread::drain();
    }
    ASSERT_TRUE(awaitClose());
    EXPECT_THAT(m_events, ElementsAre("open", "error", "close"));
}

TEST_F(RawSocket, HostNamesThePortOfTheAddressUnlessItIs80) {
    RawSocketServer server;
    const std::string local = "127.0.0.1:" + std::to_string(server.port());
    net::reroute("battle.test", {"127.0.0.1", server.port()});
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ws://" + local + "/p/Server", local},
        {"ws://battle.test:9000/p/Server", "battle.test:9000"},
        {"ws://battle.test/p/Server", "battle.test"},
        {"ws://battle.test:80/p/Server", "battle.test"},
    };
    for (const auto& [url, host] : cases) {
        m_events.clear();
        m_socket.emplace(*this, url);
        ASSERT_TRUE(test::pumpUntil([&] { return !m_events.empty(); })) << url;
        m_socket.reset();
    }
    ASSERT_TRUE(test::pumpUntil([&] { return server.visits().size() == cases.size(); }));
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(RawSocketServer::header(server.visits()[i].handshake, "Host"), cases[i].second) << cases[i].first;
}

TEST_F(RawSocket, WhatNoServerMaySendFailsTheConnection) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a masked frame", RawSocketServer::frame(0x81, "masked", true)},
        {"RSV1", RawSocketServer::frame(0xC1, "compressed?")},
        {"RSV2", RawSocketServer::frame(0xA1, "rsv2")},
        {"RSV3", RawSocketServer::frame(0x91, "rsv3")},
        {"a reserved data opcode", RawSocketServer::frame(0x83, "three")},
        {"a reserved control opcode", RawSocketServer::frame(0x8B, "eleven")},
        {"Close 1005", RawSocketServer::closing(1005)},
        {"Close 1006", RawSocketServer::closing(1006)},
        {"Close 999", RawSocketServer::closing(999)},
        {"Close 1016", RawSocketServer::closing(1016)},
        {"a Close of one byte", RawSocketServer::frame(0x88, "\x03")},
        {"a Ping in fragments", RawSocketServer::frame(0x09, "half") + RawSocketServer::frame(0x80, "ping")},
        {"a Ping over 125 bytes", RawSocketServer::frame(0x89, std::string(126, 'p'))},
        {"a continuation with nothing to continue", RawSocketServer::frame(0x80, "more")},
        {"a new message inside a fragmented one", RawSocketServer::frame(0x01, "a") + RawSocketServer::text("b")},
    };
    for (const auto& [name, bad] : cases) {
        m_events.clear();
        const auto answer = exchange(bad + RawSocketServer::text("{}"), 3);
        EXPECT_THAT(m_events, ElementsAre("open", "error", "close")) << name;
        ASSERT_FALSE(answer.empty()) << name;
        EXPECT_EQ(answer.back().payload.substr(0, 2), "\x03\xea") << name;  // protocol error
    }
    m_events.clear();
    const auto answer = exchange(RawSocketServer::text("\xff\xfe") + RawSocketServer::text("{}"), 3);
    EXPECT_THAT(m_events, ElementsAre("open", "error", "close"));
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer.back().payload.substr(0, 2), "\x03\xef");  // text that is not UTF-8
}

// After a fault of the server's the stream still waits for it to hang up; the virtual clock waits for none of that.
TEST_F(RawSocket, AFailedStreamHoldsUpNoCatchingUp) {
    RawSocketServer server(RawSocketServer::frame(0x81, "masked", true), RawSocketServer::properAnswer, false);
    m_socket.emplace(*this, "ws://127.0.0.1:" + std::to_string(server.port()) + "/p/Server");
    ASSERT_TRUE(test::pumpUntil([&] {
        return !server.visits().empty() && !RawSocketServer::framesIn(server.visits()[0].after).empty() &&
               RawSocketServer::framesIn(server.visits()[0].after).back().opcode == 8;
    }));
    WebSocket::catchUpAll();
    EXPECT_TRUE(mainThread::awaitIdle(std::chrono::seconds(5)));
}

TEST_F(RawSocket, ABinaryMessageIsNoGameMessage) {
    RawSocketServer server(RawSocketServer::frame(0x82, "{\"flag\": 5001}") + RawSocketServer::text("text"));
    m_socket.emplace(*this, "ws://127.0.0.1:" + std::to_string(server.port()) + "/p/Server");
    ASSERT_TRUE(test::pumpUntil([&] { return m_events.size() >= 2; }));
    test::settle();
    EXPECT_THAT(m_events, ElementsAre("open", "text"));
    EXPECT_EQ(m_socket->getReadyState(), WebSocket::State::Open);
}

TEST_F(RawSocket, AnswersACloseWithItsCodeOrWithNone) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {RawSocketServer::closing(1000), "\x03\xe8"},
        {RawSocketServer::closing(4000, "bye"), "\x0f\xa0"},
        {RawSocketServer::frame(0x88, ""), ""},
    };
    for (const auto& [close, answer] : cases) {
        m_events.clear();
        const auto frames = exchange(close, 2);
        EXPECT_THAT(m_events, ElementsAre("open", "close"));
        ASSERT_FALSE(frames.empty());
        EXPECT_EQ(frames.back().payload, answer);
    }
}

}  // namespace
}  // namespace orbit
