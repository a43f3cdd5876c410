#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "server/web/WebServer.h"

namespace server {

/// Reads one request from the connection and answers it, and then closes the connection; or, for the socket's route,
/// hands it on as an open socket.
void exchange(WebServer::Site& site, boost::asio::ip::tcp::socket connection);

}  // namespace server
