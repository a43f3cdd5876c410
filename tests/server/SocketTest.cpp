#include <deque>
#include <latch>
#include <thread>

#include "Fixture.h"

namespace server::test {
namespace {

using Sockets = ServerTest;

TEST_F(Sockets, NoMoreThan32OpenAtOnce) {
    // Openings at once race each other, and each round is another chance for them to slip past the count.
    for (int round = 0; round < 10; ++round) {
        restart();
        std::deque<Connection> crowd;
        for (int one = 0; one < 40; ++one) crowd.emplace_back(running->port());
        std::latch ready(40);
        {
            std::vector<std::jthread> openers;
            for (Connection& one : crowd) {
                openers.emplace_back([&] {
                    ready.arrive_and_wait();
                    one.write(kSocketRequest);
                });
            }
        }
        EXPECT_EQ(std::ranges::count_if(crowd, [](Connection& one) { return one.read(12) == "HTTP/1.1 101"; }), 32)
            << "round " << round;
    }
}

}  // namespace
}  // namespace server::test
