#pragma once

#include <gmock/gmock.h>

#include "network/NetworkManager.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/net/Rerouting.h"
#include "repository/InfoRepository.h"
#include "tests/network/Spy.h"
#include "tests/support/Pump.h"
#include "tests/support/TempFolder.h"

namespace orbit::test {

using Net = CNetworkManager;

/// Half of a fixture: the real client with a spy for its screen. Its hosts are "game.test" and "rank.test".
class Client {
protected:
    Client() { net().SetDelegate(&m_spy); }

    static Net& net() { return *Net::getInstance(); }
    static sUserInfo user() { return repository().GetUserInfo(); }

    static void routeTo(int port) {
        for (const char* host : {"game.test", "rank.test"}) net::reroute(host, {"127.0.0.1", port});
    }

    /// Calls a sender and tells what the screen has heard once all is quiet again.
    template <class Sender, class... Arguments>
    std::string ask(Sender sender, const Arguments&... arguments) {
        (net().*sender)(arguments...);
        settle();
        return m_spy.take();
    }

    /// Waits for a handler that a socket message raises.
    std::string await(const std::string& handler) {
        EXPECT_TRUE(pumpUntil([&] { return m_spy.hasHeard(handler); })) << handler;
        return m_spy.take();
    }

    struct Device : TempFolder {
        Device() {
            files::setWritablePath(path());
            settings::set("serverHost", "game.test");
            settings::set("rankingHost", "rank.test");
            repository().SetOS("AndroidOS");
            repository().SetVersion("103");
            repository().SetToken("push");
            repository().SetLocation("ko");
        }
    } m_device;
    Spy m_spy;
};

}  // namespace orbit::test
