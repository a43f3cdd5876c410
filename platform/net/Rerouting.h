#pragma once

#include <optional>
#include <string>

/// Lets a local server stand in for hosts whose addresses the game builds for itself. Safe on any thread.
namespace orbit::net {

struct Endpoint {
    std::string host;
    int port = 0;
};

/// From now on every connection to `host`, on whatever port, goes to `target`. URLs and cookies keep the host's name.
void reroute(const std::string& host, const Endpoint& target);

std::optional<Endpoint> reroutedTarget(const std::string& host);

}  // namespace orbit::net
