#pragma once

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orbit::test {

/// A WebSocket server written from the protocol alone, so that it can send what no proper server would. On a free
/// loopback port it answers every handshake as told, sends the frames it was given, and keeps all that each client
/// sent. Link `beast` and `PkgConfig::crypto` to use it.
class RawSocketServer {
public:
    /// The response to a handshake, made from its Sec-WebSocket-Key.
    using Answer = std::function<std::string(const std::string& key)>;

    struct Visit {
        std::string handshake;  ///< the request, up to its blank line
        std::string after;      ///< every byte that followed it
        bool hungUp = false;    ///< the client has closed its end
    };

    struct Frame {
        int opcode;
        std::string payload;
        std::string mask;  ///< empty when unmasked
        bool final = true;
    };

    /// One that does not hang up stays until the client does.
    explicit RawSocketServer(std::string frames = "", Answer answer = properAnswer, bool hangsUp = true)
        : m_answer(std::move(answer)), m_frames(std::move(frames)), m_hangsUp(hangsUp) {
        m_acceptor.open(boost::asio::ip::tcp::v4());
        m_acceptor.bind({boost::asio::ip::make_address("127.0.0.1"), 0});
        m_acceptor.listen();
        m_port = m_acceptor.local_endpoint().port();
        acceptNext();
        m_thread = std::thread([this] { m_io.run(); });
    }

    ~RawSocketServer() {
        m_io.stop();
        m_thread.join();
    }

    int port() const { return m_port; }

    /// From now on it reads nothing more from any client, as a peer that has stalled.
    void stopReading() { m_reads = false; }

    std::vector<Visit> visits() const {
        const std::lock_guard lock(m_mutex);
        std::vector<Visit> visits;
        for (const auto& visit : m_visits) visits.push_back(*visit);
        return visits;
    }

    /// The value of a header in a handshake; nothing when it is absent.
    static std::optional<std::string> header(const std::string& handshake, const std::string& name) {
        const std::string line = "\r\n" + name + ": ";
        const size_t start = handshake.find(line);
        if (start == std::string::npos) return std::nullopt;
        const size_t value = start + line.size();
        return handshake.substr(value, handshake.find("\r\n", value) - value);
    }

    static std::string base64(const std::string& bytes) {
        std::string text(4 * ((bytes.size() + 2) / 3), '\0');
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
        return text;
    }

    /// What a client expects in Sec-WebSocket-Accept for its key.
    static std::string acceptFor(const std::string& key) {
        const std::string salted = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        std::string digest(SHA_DIGEST_LENGTH, '\0');
        SHA1(reinterpret_cast<const unsigned char*>(salted.data()), salted.size(),
             reinterpret_cast<unsigned char*>(digest.data()));
        return base64(digest);
    }

    static std::string upgrade(const std::string& moreHeaders) {
        return "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" + moreHeaders +
               "\r\n";
    }

    static std::string properAnswer(const std::string& key) { return properAnswerWith("")(key); }

    /// A proper answer that also carries `headers`, each line ending in "\r\n".
    static Answer properAnswerWith(const std::string& headers) {
        return [headers](const std::string& key) {
            return upgrade("Sec-WebSocket-Accept: " + acceptFor(key) + "\r\n" + headers);
        };
    }

    /// One frame as a server sends it; `first` holds the final bit, the reserved bits and the opcode.
    static std::string frame(std::uint8_t first, const std::string& payload, bool masked = false) {
        std::string bytes(1, static_cast<char>(first));
        const auto maskBit = static_cast<std::uint8_t>(masked ? 0x80 : 0);
        if (payload.size() < 126) {
            bytes += static_cast<char>(maskBit | payload.size());
        } else {
            bytes += static_cast<char>(maskBit | 126);
            bytes += static_cast<char>(payload.size() >> 8);
            bytes += static_cast<char>(payload.size() & 0xFF);
        }
        if (!masked) return bytes + payload;
        const std::string key = "\x12\x34\x56\x78";
        bytes += key;
        for (size_t i = 0; i < payload.size(); ++i) bytes += static_cast<char>(payload[i] ^ key[i % 4]);
        return bytes;
    }

    static std::string text(const std::string& payload) { return frame(0x81, payload); }

    /// A Close whose body is a status code and a reason.
    static std::string closing(int code, const std::string& reason = "") {
        return frame(0x88, std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)} + reason);
    }

    /// The whole frames among what a client sent, unmasked.
    static std::vector<Frame> framesIn(const std::string& bytes) {
        std::vector<Frame> frames;
        size_t at = 0;
        const auto byte = [&](size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
        while (at + 2 <= bytes.size()) {
            const int opcode = byte(at) & 0x0F;
            const bool masked = byte(at + 1) & 0x80;
            size_t size = byte(at + 1) & 0x7F;
            size_t start = at + 2;
            if (size >= 126) {
                const size_t lengthBytes = size == 126 ? 2 : 8;
                if (start + lengthBytes > bytes.size()) break;
                size = 0;
                for (size_t i = 0; i < lengthBytes; ++i) size = size << 8 | byte(start + i);
                start += lengthBytes;
            }
            const size_t key = start;
            if (masked) start += 4;
            if (start + size > bytes.size()) break;
            std::string payload = bytes.substr(start, size);
            if (masked) {
                for (size_t i = 0; i < size; ++i) payload[i] = static_cast<char>(payload[i] ^ bytes[key + i % 4]);
            }
            frames.push_back({opcode, payload, masked ? bytes.substr(key, 4) : "", (byte(at) & 0x80) != 0});
            at = start + size;
        }
        return frames;
    }

private:
    struct Link {
        explicit Link(boost::asio::io_context& io) : socket(io) {}
        boost::asio::ip::tcp::socket socket;
        std::string buffer;
        std::string reply;
        std::shared_ptr<Visit> visit = std::make_shared<Visit>();
    };

    void acceptNext() {
        auto link = std::make_shared<Link>(m_io);
        m_acceptor.async_accept(link->socket, [this, link](const boost::system::error_code& error) {
            if (error) return;
            {
                const std::lock_guard lock(m_mutex);
                m_visits.push_back(link->visit);
            }
            readHandshake(link);
            acceptNext();
        });
    }

    void readHandshake(const std::shared_ptr<Link>& link) {
        boost::asio::async_read_until(
            link->socket, boost::asio::dynamic_buffer(link->buffer), "\r\n\r\n",
            [this, link](const boost::system::error_code& error, size_t size) {
                if (error) return hungUp(link);
                const std::string handshake = link->buffer.substr(0, size);
                link->buffer.erase(0, size);
                {
                    const std::lock_guard lock(m_mutex);
                    link->visit->handshake = handshake;
                }
                link->reply = m_answer(header(handshake, "Sec-WebSocket-Key").value_or("")) + m_frames;
                boost::asio::async_write(link->socket, boost::asio::buffer(link->reply),
                                         [this, link](const boost::system::error_code&, size_t) { readRest(link); });
            });
    }

    // As a server should, it hangs up once the client has sent its Close.
    void readRest(const std::shared_ptr<Link>& link) {
        {
            const std::lock_guard lock(m_mutex);
            link->visit->after += std::exchange(link->buffer, {});
            const auto frames = framesIn(link->visit->after);
            if (m_hangsUp &&
                std::any_of(frames.begin(), frames.end(), [](const Frame& frame) { return frame.opcode == 8; })) {
                link->socket.close();
                return;
            }
        }
        if (!m_reads) {
            const std::lock_guard lock(m_mutex);
            m_stalled.push_back(link);
            return;
        }
        boost::asio::async_read(link->socket, boost::asio::dynamic_buffer(link->buffer),
                                boost::asio::transfer_at_least(1),
                                [this, link](const boost::system::error_code& error, size_t) {
                                    if (!error || !link->buffer.empty()) return readRest(link);
                                    hungUp(link);
                                });
    }

    void hungUp(const std::shared_ptr<Link>& link) {
        const std::lock_guard lock(m_mutex);
        link->visit->hungUp = true;
    }

    Answer m_answer;
    std::string m_frames;
    bool m_hangsUp;
    std::atomic<bool> m_reads = true;
    boost::asio::io_context m_io;
    boost::asio::ip::tcp::acceptor m_acceptor{m_io};
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Visit>> m_visits;
    std::vector<std::shared_ptr<Link>> m_stalled;  ///< kept open, unread
};

}  // namespace orbit::test
