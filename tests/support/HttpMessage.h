#pragma once

#include <string>

/// Whole HTTP messages on a raw socket, for the relays that stand between a game and its server.
namespace orbit::test::http {

/// Reads until the head and as much body as it announces have come, or the other end stops.
std::string receive(int link);
void transmit(int link, const std::string& message);
/// A reply that closes its connection.
std::string reply(int status, const std::string& body);
/// The path of a request, without its query.
std::string pathOf(const std::string& request);

}  // namespace orbit::test::http
