#include <gmock/gmock.h>

#include "platform/net/Rerouting.h"
#include "platform/net/WebSocket.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Pump.h"

namespace orbit {
namespace {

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

}  // namespace
}  // namespace orbit
