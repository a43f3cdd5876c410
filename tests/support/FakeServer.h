/*
 * Serves HTTP and WebSocket clients from one background thread, while tests set the answers and
 * read the records from their own. A connection goes from readHead() through readBody() to
 * serve(), which either upgrades it to a socket or records the request, answers and drains. Each
 * step starts the next from its completion handler, and the shared pointer in that handler keeps
 * the connection alive. The mutex guards what tests and the thread share; the state of a socket is
 * touched on the server's thread alone, which write() reaches by posting.
 */
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace orbit::test {

/// A web server on a free loopback port that says what it is told to and remembers what it heard. A path that it has
/// no answer for gives 404; one that ends in "/Server" is a WebSocket. Link `beast` to use it.
class FakeServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string headers;      ///< each line ending in "\r\n"
        size_t missingBytes = 0;  ///< announced, but never sent
    };

    // Upgraded connections are not recorded here; they show in sockets().
    struct Request {
        std::string line;  ///< "POST host:port/path"
        std::string body;
        std::map<std::string, std::string> headers;
    };

    /// It is never stopped: tests come and go, and it serves them all.
    static FakeServer& get() {
        // Deliberately not deleted, because the detached thread goes on using the members until
        // the process ends.
        static auto* const instance = new FakeServer;
        return *instance;
    }

    int port() const { return m_port; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    // Holds for each later request until it is replaced. The path is matched without its query.
    void answer(const std::string& path, Answer answer) {
        const std::lock_guard lock(m_mutex);
        m_answers[path] = std::move(answer);
    }
    // The records are copies and only grow, for all tests of a process, so compare with what was
    // there before.
    std::vector<Request> requests() const { return locked(m_requests); }

    /// How many sockets have been opened, the messages that came over them, and the bodies of the Close frames.
    int sockets() const { return locked(m_sockets); }
    std::vector<std::string> messages() const { return locked(m_messages); }
    std::vector<std::string> closes() const { return locked(m_closes); }
    /// Both go to the newest socket. A Close's body is a status code in two bytes and a reason, or nothing.
    void push(const std::string& text) { write({.text = text}); }
    void hangUp(const std::string& body = "") { write({.text = body, .close = true}); }

private:
    using Stream = boost::beast::tcp_stream;
    using Error = boost::beast::error_code;
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;

    struct Outgoing {
        std::string text;
        bool close = false;
    };

    // All that one connection needs while its reads and writes are pending; it closes when the
    // last handler lets go.
    struct Exchange {
        explicit Exchange(boost::asio::ip::tcp::socket socket) : stream(std::move(socket)) {
            // A mebibyte of headers and 256 of body, well above the parser's defaults, so that
            // large uploads get through.
            parser.header_limit(1 << 20);
            parser.body_limit(1 << 28);
        }
        Stream stream;
        boost::beast::flat_buffer buffer;
        Parser parser;
        // Has to live here, since an asynchronous write refers to the bytes without copying them.
        std::string reply;
    };

    struct Socket {
        explicit Socket(Stream stream) : stream(std::move(stream)) {}
        boost::beast::websocket::stream<Stream> stream;
        boost::beast::flat_buffer buffer;
        std::deque<Outgoing> outgoing;
        // The message on its way, kept apart from the queue so that its bytes stay put until the
        // write is done.
        Outgoing written;
        bool writing = false;
        bool closeHeard = false;
    };

    FakeServer() {
        m_acceptor.open(boost::asio::ip::tcp::v4());
        // Port 0 lets the system choose a free one, which is read back below.
        m_acceptor.bind({boost::asio::ip::make_address("127.0.0.1"), 0});
        m_acceptor.listen();
        m_port = m_acceptor.local_endpoint().port();
        // Has to come before the thread starts: run() returns at once when there is nothing to
        // wait for. From then on the pending accept keeps it going.
        acceptNext();
        std::thread([this] { m_io.run(); }).detach();
    }

    template <class T>
    T locked(const T& member) const {
        const std::lock_guard lock(m_mutex);
        return member;
    }

    void acceptNext() {
        m_acceptor.async_accept([this](Error error, boost::asio::ip::tcp::socket socket) {
            if (!error) readHead(std::make_shared<Exchange>(std::move(socket)));
            // Asked for again after an error too, or one failed connection would end the service.
            acceptNext();
        });
    }

    // A client that waits to hear that it may send its body is told so, as any server would.
    void readHead(const std::shared_ptr<Exchange>& exchange) {
        // Only the headers at first, because the client may hold its body back. Bytes of the body
        // that came along stay in the buffer for readBody().
        boost::beast::http::async_read_header(
            exchange->stream, exchange->buffer, exchange->parser, [this, exchange](Error error, size_t) {
                if (error) return;
                const auto& head = exchange->parser.get();
                if (!boost::beast::iequals(head[boost::beast::http::field::expect], "100-continue"))
                    return readBody(exchange);
                exchange->reply = "HTTP/1.1 100 Continue\r\n\r\n";
                boost::asio::async_write(exchange->stream, boost::asio::buffer(exchange->reply),
                                         [this, exchange](Error error, size_t) {
                                             if (!error) readBody(exchange);
                                         });
            });
    }

    void readBody(const std::shared_ptr<Exchange>& exchange) {
        boost::beast::http::async_read(exchange->stream, exchange->buffer, exchange->parser,
                                       [this, exchange](Error error, size_t) {
                                           if (!error) serve(exchange);
                                       });
    }

    void serve(const std::shared_ptr<Exchange>& exchange) {
        auto& message = exchange->parser.get();
        const std::string target(message.target());
        // "/list?page=2" is looked up and recorded as "/list".
        const std::string path = target.substr(0, target.find('?'));
        if (boost::beast::websocket::is_upgrade(message) && path.ends_with("/Server")) {
            auto socket = std::make_shared<Socket>(std::move(exchange->stream));
            // The handshake reads the message inside the exchange's parser, so the handler holds
            // the exchange as well, although its stream has been moved out.
            socket->stream.async_accept(message, [this, socket, exchange](Error error) {
                if (error) return;
                {
                    const std::lock_guard lock(m_mutex);
                    // The newest socket takes over as the target of push() and hangUp(); an older
                    // one is still read until it ends.
                    m_socket = socket;
                    ++m_sockets;
                }
                read(socket);
            });
            return;
        }

        const std::lock_guard lock(m_mutex);
        // Recorded before the answer is sent, so a client that has its answer will find its
        // request in requests().
        Request& request = m_requests.emplace_back();
        for (const auto& field : message) request.headers[std::string(field.name_string())] = field.value();
        request.line = std::string(message.method_string()) + " " + request.headers["Host"] + path;
        request.body = message.body();
        const auto found = m_answers.find(path);
        const Answer answer = found == m_answers.end() ? Answer{"no such page", 404} : found->second;
        // With a body of 10 bytes and 5 missing, 15 are announced and 10 are sent. The end of the
        // stream then comes too early for the client.
        exchange->reply =
            "HTTP/1.1 " + std::to_string(answer.status) + " Status\r\nConnection: close\r\nContent-Length: " +
            std::to_string(answer.body.size() + answer.missingBytes) + "\r\n" + answer.headers + "\r\n" + answer.body;
        boost::asio::async_write(
            exchange->stream, boost::asio::buffer(exchange->reply), [this, exchange](Error, size_t) {
                Error ignored;
                // Closes the sending half alone: the client sees the end of the answer, while its
                // own bytes can still be read.
                exchange->stream.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
                drain(exchange);
            });
    }

    // Hangs up only once the client has, so that nothing it still sends can cut the answer short.
    void drain(const std::shared_ptr<Exchange>& exchange) {
        // Nothing is committed to the buffer, so what arrives is dropped. An error, which includes
        // the client's hanging up, ends the chain and frees the connection.
        exchange->stream.async_read_some(exchange->buffer.prepare(1 << 16), [this, exchange](Error error, size_t) {
            exchange->buffer.clear();
            if (!error) drain(exchange);
        });
    }

    void read(const std::shared_ptr<Socket>& socket) {
        socket->stream.async_read(socket->buffer, [this, socket](Error error, size_t) {
            if (error) {
                if (error == boost::beast::websocket::error::closed) heardClose(*socket);
                return forget(socket);
            }
            // Binary messages are read but not recorded.
            if (socket->stream.got_text()) {
                const std::lock_guard lock(m_mutex);
                m_messages.push_back(boost::beast::buffers_to_string(socket->buffer.data()));
            }
            // Otherwise the next message would be appended to this one.
            socket->buffer.clear();
            read(socket);
        });
    }

    void heardClose(Socket& socket) {
        // A Close can be noticed by the pending read and by async_close(), but must be recorded
        // once.
        if (std::exchange(socket.closeHeard, true)) return;
        const auto& reason = socket.stream.reason();
        std::string body;
        // Puts the code back into its two bytes, high one first: 1000 is 0x03E8 and becomes 03 E8.
        // A Close without a code is recorded as an empty string.
        if (reason.code != boost::beast::websocket::close_code::none)
            body = {static_cast<char>(reason.code >> 8), static_cast<char>(reason.code & 0xFF)};
        const std::lock_guard lock(m_mutex);
        m_closes.push_back(body + std::string(reason.reason));
    }

    void forget(const std::shared_ptr<Socket>& socket) {
        const std::lock_guard lock(m_mutex);
        // An older socket that ends must not take the newer one's place away.
        if (m_socket == socket) m_socket = nullptr;
    }

    void write(Outgoing outgoing) {
        const std::lock_guard lock(m_mutex);
        // Without an open socket the message is dropped.
        if (!m_socket) return;
        boost::asio::post(m_io, [this, socket = m_socket, outgoing = std::move(outgoing)] {
            socket->outgoing.push_back(outgoing);
            writeNext(socket);
        });
    }

    // The stream takes one write at a time, and nothing after its Close.
    void writeNext(const std::shared_ptr<Socket>& socket) {
        if (socket->writing || socket->outgoing.empty()) return;
        // Stays set after a Close, which is what keeps later messages in the queue from being
        // sent.
        socket->writing = true;
        socket->written = std::move(socket->outgoing.front());
        socket->outgoing.pop_front();
        const std::string& body = socket->written.text;
        if (socket->written.close) {
            boost::beast::websocket::close_reason reason;
            if (body.size() >= 2) {
                // The casts keep a byte such as E8 from turning negative where char is signed: 03
                // E8 gives 3 * 256 + 232 = 1000.
                reason.code = static_cast<std::uint8_t>(body[0]) << 8 | static_cast<std::uint8_t>(body[1]);
                reason.reason = body.substr(2);
            }
            // Completes without an error once the client's own Close has come, so that is recorded
            // here too.
            socket->stream.async_close(reason, [this, socket](Error error) {
                if (!error) heardClose(*socket);
            });
            return;
        }
        socket->stream.async_write(boost::asio::buffer(body), [this, socket](Error error, size_t) {
            socket->writing = false;
            if (!error) writeNext(socket);
        });
    }

    boost::asio::io_context m_io;
    boost::asio::ip::tcp::acceptor m_acceptor{m_io};
    // Guards the answers, the records and `m_socket`. The port needs no lock, as it is set before
    // the thread starts.
    mutable std::mutex m_mutex;
    int m_port = 0;
    std::map<std::string, Answer> m_answers;
    std::vector<Request> m_requests;
    std::shared_ptr<Socket> m_socket;
    int m_sockets = 0;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_closes;
};

/// A loopback port that refuses every connection: binding it takes privileges, and no service uses it.
inline constexpr int kDeadPort = 4;

}  // namespace orbit::test
