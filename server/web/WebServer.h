#pragma once

#include <memory>

#include "server/web/Http.h"

struct mg_context;

namespace server {

/// HTTP routes and one WebSocket route on one port.
class WebServer {
public:
    /// Throws std::runtime_error when it cannot listen.
    WebServer(const std::string& address, int port, std::vector<Route> routes, SocketRoute socketRoute);
    /// Frees the port and returns promptly. Handlers may still be called afterwards, so they must own what they use.
    ~WebServer();

    int port() const { return m_port; }

    struct Site;

private:
    std::unique_ptr<Site> m_site;
    mg_context* m_context = nullptr;
    std::string m_address;
    int m_port = 0;
};

}  // namespace server
