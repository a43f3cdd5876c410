#pragma once

#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>

#include <string_view>

namespace server {

/// Whether the head frames its body one way only: by one length, or by chunks and no other coding. A second length or
/// a coding that we do not undo leaves what we read different from what was sent, or from what another reader sees.
bool isFramedPlainly(const boost::beast::http::request_header<>& head);

/// Whether the key is 16 bytes in Base64, as RFC 6455 asks.
bool isSocketKey(std::string_view key);

/// The buffer that a head is read through, which sees the head as the parser takes it. The parser joins a field folded
/// onto a further line (obs-fold) and leaves no trace of the fold, where another reader may take that line for a field
/// of its own or the field for empty. It takes a field only whole, once the next line's start is in sight, so that no
/// fold falls between two takings. A body may hold such lines; it is read through the bare buffer.
class HeadBuffer {
public:
    using const_buffers_type = boost::beast::flat_buffer::const_buffers_type;
    using mutable_buffers_type = boost::beast::flat_buffer::mutable_buffers_type;

    explicit HeadBuffer(boost::beast::flat_buffer& buffer) : m_buffer(buffer) {}

    std::size_t size() const { return m_buffer.size(); }
    std::size_t max_size() const { return m_buffer.max_size(); }
    std::size_t capacity() const { return m_buffer.capacity(); }
    const_buffers_type data() const { return m_buffer.data(); }
    mutable_buffers_type prepare(std::size_t size) { return m_buffer.prepare(size); }
    void commit(std::size_t size) { m_buffer.commit(size); }
    void consume(std::size_t size);

    /// Whether a line that the parser has taken goes on from the one before.
    bool folded() const { return m_folded; }

private:
    boost::beast::flat_buffer& m_buffer;
    bool m_folded = false;
};

}  // namespace server
