#pragma once

#include <memory>

#include "server/web/Http.h"

namespace server {

/// HTTP routes and one WebSocket route on one port. The socket's handlers run on threads of their own, so that no
/// request holds them up.
class WebServer {
public:
    /// Throws std::runtime_error when it cannot listen.
    WebServer(const std::string& address, int port, std::vector<Route> routes, SocketRoute socketRoute,
              Admission admission = {});
    /// Frees the port and returns once the handlers that run have returned; after that none is called, not even the
    /// `onClose` of a socket still open.
    ~WebServer();

    int port() const { return m_port; }

    struct Site;

private:
    std::unique_ptr<Site> m_site;
    int m_port = 0;
};

}  // namespace server
