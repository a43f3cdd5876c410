#pragma once

#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace orbit::test {

/// Runs the work on a thread in a network of its own, where only loopback is up and the firewall is ours. Sockets
/// made there, and the threads and programs that it starts, stay in that network. False when none can be made here.
inline bool inANetworkOfItsOwn(const std::function<void()>& work) {
    bool made = false;
    std::thread([&] {
        if (unshare(CLONE_NEWNET) != 0) return;
        const int control = socket(AF_INET, SOCK_DGRAM, 0);
        ifreq loopback{};
        std::strcpy(loopback.ifr_name, "lo");
        made = ioctl(control, SIOCGIFFLAGS, &loopback) == 0;
        loopback.ifr_flags |= IFF_UP;
        made = made && ioctl(control, SIOCSIFFLAGS, &loopback) == 0 && std::system("nft list tables >/dev/null") == 0;
        close(control);
        if (made) work();
    }).join();
    return made;
}

/// Drops every packet to and from the ports on loopback, both ways, while it lives.
class Outage {
public:
    explicit Outage(const std::vector<int>& ports) : m_table("outage" + std::to_string(ports.front())) {
        std::string set;
        for (const int port : ports) set += (set.empty() ? "{ " : ", ") + std::to_string(port);
        set += " }";
        run("add table inet " + m_table);
        run("add chain inet " + m_table + " out { type filter hook output priority 0 \\; }");
        run("add rule inet " + m_table + " out tcp sport " + set + " drop");
        run("add rule inet " + m_table + " out tcp dport " + set + " drop");
    }
    Outage(const Outage&) = delete;
    Outage& operator=(const Outage&) = delete;
    ~Outage() { run("delete table inet " + m_table); }

private:
    static void run(const std::string& command) { EXPECT_EQ(std::system(("nft " + command).c_str()), 0) << command; }

    const std::string m_table;
};

}  // namespace orbit::test
