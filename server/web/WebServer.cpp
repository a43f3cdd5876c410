/*
 * Listens on one port and passes each accepted socket to `exchange`. The constructor opens the
 * acceptor, queues the first accept and only then starts the network threads; a completed accept
 * queues the next, so one is outstanding at a time, and a failed one waits before it tries again.
 * The handlers keep a bare reference to the `Site`, so the destructor joins the threads before the
 * `Site` goes.
 */
#include "server/web/WebServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/strand.hpp>

#include "server/web/Exchange.h"
#include "server/web/Peer.h"
#include "server/web/Site.h"

namespace server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using Site = WebServer::Site;

constexpr auto kAcceptRetry = std::chrono::milliseconds(100);

void accept(Site& site) {
    site.acceptor.async_accept(asio::make_strand(site.network), [&site](error_code fault, tcp::socket socket) {
        if (fault == asio::error::operation_aborted) return;
        if (fault) {
            // Most likely out of descriptors for now: waiting frees some, where trying again at once would spin.
            site.acceptRetry.expires_after(kAcceptRetry);
            return site.acceptRetry.async_wait([&site](error_code stopped) {
                if (!stopped) accept(site);
            });
        }
        // A peer may be gone before the option is set. The error is dropped, where the throwing
        // overload would leave the next `accept` uncalled.
        error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        exchange(site, std::move(socket));
        accept(site);
    });
}

}  // namespace

WebServer::WebServer(const std::string& address, int port, std::vector<Route> routes, SocketRoute socketRoute,
                     Admission admission)
    : m_site(std::make_unique<Site>(std::move(routes), std::move(socketRoute), std::move(admission))) {
    const std::string endpoint = address + ":" + std::to_string(port);
    try {
        const tcp::endpoint local(asio::ip::make_address(address), static_cast<std::uint16_t>(port));
        tcp::acceptor& acceptor = m_site->acceptor;
        acceptor.open(local.protocol());
        acceptor.set_option(tcp::acceptor::reuse_address(true));
        acceptor.bind(local);
        acceptor.listen(asio::socket_base::max_listen_connections);
        // Port 0 lets the system choose, so the port is read back from the socket.
        m_port = acceptor.local_endpoint().port();
    } catch (const boost::system::system_error& fault) {
        throw std::runtime_error("cannot listen on " + endpoint + ": " + fault.what());
    }
    // Queued before the threads start, since `run` returns at once when it has no work.
    accept(*m_site);
    for (int thread = 0; thread < Site::kNetworkThreads; ++thread) {
        // A fault thrown from one connection's work takes that connection's handler with it, and so the connection.
        m_site->threads.emplace_back([&network = m_site->network] {
            while (!survived([&] { network.run(); })) {
            }
        });
    }
}

void WebServer::hearSockets(SocketListener& listener) { Peer::hearAll(*m_site, listener); }

WebServer::~WebServer() {
    // The network goes first: once its threads are joined, none of them can hand the pools more
    // work. Stopping a pool drops what is still queued there.
    m_site->network.stop();
    for (std::thread& thread : m_site->threads) thread.join();
    for (asio::thread_pool* pool : {&m_site->handlers, &m_site->sockets}) {
        pool->stop();
        pool->join();
    }
}

}  // namespace server
