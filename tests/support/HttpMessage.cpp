/*
 * Moves whole HTTP messages over a raw socket: a read loop gathers bytes until the head and its
 * announced body are there, and small helpers compose a reply or pick the path out of a request.
 */
#include "tests/support/HttpMessage.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace orbit::test::http {
namespace {

bool isWhole(const std::string& message) {
    constexpr std::string_view kBlankLine = "\r\n\r\n", kLength = "Content-Length:";
    const size_t headEnd = message.find(kBlankLine), length = message.find(kLength);
    if (headEnd == message.npos) return false;
    // Without the header, length is npos and never below headEnd, so the body counts as empty. A
    // head ending at 40 that announces 5 bytes is whole from 49 bytes on.
    const size_t bodySize = length < headEnd ? std::atol(&message[length + kLength.size()]) : 0;
    return message.size() >= headEnd + kBlankLine.size() + bodySize;
}

}  // namespace

std::string receive(int link) {
    std::string message;
    std::array<char, 1 << 16> piece;
    for (ssize_t size = 0; !isWhole(message) && (size = ::read(link, piece.data(), piece.size())) > 0;) {
        message.append(piece.data(), size);
    }
    return message;
}

void transmit(int link, const std::string& message) { ::send(link, message.data(), message.size(), MSG_NOSIGNAL); }

std::string reply(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Status\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string pathOf(const std::string& request) {
    // A missing space turns npos + 1 into 0, which the next line takes as no path. "GET /a?b=1
    // HTTP/1.1" gives "/a".
    const size_t start = request.find(' ') + 1, end = request.find_first_of(" ?", start);
    return start == 0 || end == std::string::npos ? std::string() : request.substr(start, end - start);
}

}  // namespace orbit::test::http
