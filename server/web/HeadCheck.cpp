/*
 * Tests a request's head by counting its framing headers, checks the shape of a socket key, and
 * looks for folded lines in bytes about to leave a buffer.
 */
#include "server/web/HeadCheck.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/field.hpp>

#include <algorithm>
#include <iterator>

namespace server {

namespace beast = boost::beast;
namespace http = beast::http;

bool isFramedPlainly(const http::request_header<>& head) {
    const auto [codings, codingsEnd] = head.equal_range(http::field::transfer_encoding);
    const auto [lengths, lengthsEnd] = head.equal_range(http::field::content_length);
    const auto codingCount = std::distance(codings, codingsEnd);
    return std::distance(lengths, lengthsEnd) <= 1 &&
           (codingCount == 0 || (codingCount == 1 && beast::iequals(codings->value(), "chunked")));
}

bool isSocketKey(std::string_view key) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Sixteen bytes are 128 bits, which take 22 digits of six bits and two "=" to fill 24
    // characters.
    return key.size() == 24 && key.ends_with("==") &&
           key.substr(0, 22).find_first_not_of(kAlphabet) == std::string_view::npos;
}

void HeadBuffer::consume(std::size_t size) {
    // The look comes before the bytes are dropped, and stops at what the buffer holds, since more
    // may be asked for.
    const std::string_view taken(static_cast<const char*>(data().data()), std::min(size, this->size()));
    m_folded = m_folded || taken.find("\n ") != taken.npos || taken.find("\n\t") != taken.npos;
    m_buffer.consume(size);
}

}  // namespace server
