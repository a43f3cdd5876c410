#pragma once

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>

#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/support/Log.h"
#include "server/web/Admission.h"
#include "server/web/SocketPlaces.h"
#include "server/web/UploadPlaces.h"
#include "server/web/WebServer.h"

namespace server {

/// How long a request's head may take to come after the connection, its body after its head, and a socket's goodbye.
inline constexpr auto kPatience = std::chrono::seconds(3);

/// Runs what may throw and logs what it throws; whether it returned.
template <class Work>
bool survived(Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (const std::exception& fault) {
        logFault(fault);
    } catch (...) {
        logFault(std::runtime_error("a fault that is no exception"));
    }
    return false;
}

class Peer;

/// What the sockets have brought that the route has not heard yet, all together and in the order in which it came, so
/// that one hearing hears it all.
struct SocketNews {
    struct Item {
        enum class Kind { Opened, Message, Closed };

        std::shared_ptr<Peer> peer;
        Kind kind = Kind::Message;
        std::string text{};
        Clock::time_point arrived{};
    };

    std::mutex mutex;
    std::vector<Item> items;
    /// Whether a hearing is on its way that has not yet taken the items.
    bool hearingDue = false;
    /// Held while items are taken and heard, so that they are heard one at a time and in order.
    std::mutex hearing;
};

/// What the connections and the sockets share: the routes, what counts them, and the threads that serve them.
struct WebServer::Site {
    /// The threads that wait for the network; none of them ever waits for anything else.
    static constexpr int kNetworkThreads = 4;
    /// The threads that run the handlers, which may wait for the game.
    static constexpr int kHandlerThreads = 16;
    /// The threads that have the sockets heard, apart from the requests, so that no queue of requests holds up a
    /// battle.
    static constexpr int kSocketThreads = 2;

    Site(std::vector<Route> routes, SocketRoute socketRoute, Admission admission)
        : routes(std::move(routes)),
          socketRoute(std::move(socketRoute)),
          door(std::move(admission), [this] { boost::asio::post(handlers, [this] { door.serveNext(); }); }) {}

    std::vector<Route> routes;
    SocketRoute socketRoute;
    SocketPlaces socketPlaces{socketRoute.places, socketRoute.grace};
    // What waits in the network's queue or the handlers' may hold the counts above, and is destroyed with it.
    boost::asio::io_context network{kNetworkThreads};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> busy =
        boost::asio::make_work_guard(network);
    UploadPlaces uploads{network};
    /// Its lines hold connections, and so go before the network; so do the news.
    Door door;
    SocketNews news;
    boost::asio::ip::tcp::acceptor acceptor{network};
    boost::asio::steady_timer acceptRetry{network};
    boost::asio::thread_pool handlers{kHandlerThreads};
    boost::asio::thread_pool sockets{kSocketThreads};
    std::vector<std::thread> threads;
};

}  // namespace server
