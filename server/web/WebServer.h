#pragma once

#include <memory>

#include "server/web/Http.h"

namespace server {

/// HTTP routes and one WebSocket route on one port. The sockets are heard on threads of their own, so that no request
/// holds them up.
class WebServer {
public:
    /// Throws std::runtime_error when it cannot listen.
    WebServer(const std::string& address, int port, std::vector<Route> routes, SocketRoute socketRoute,
              Admission admission = {});
    /// Frees the port and returns once the handlers that run have returned; after that none is called, not even the
    /// `onClose` of a socket still open.
    ~WebServer();

    int port() const { return m_port; }

    /// Tells the listener, on the caller's thread, all that the sockets have brought and nobody has heard: for one
    /// who must know it all before going on. It may be called only where the socket route's hearing may run.
    void hearSockets(SocketListener& listener);

    struct Site;

private:
    std::unique_ptr<Site> m_site;
    int m_port = 0;
};

}  // namespace server
