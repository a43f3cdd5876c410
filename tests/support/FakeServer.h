#pragma once

#include <civetweb.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace orbit::test {

/// A web server on a free loopback port that says what it is told to and remembers what it heard. A path that it has
/// no answer for gives 404; one that ends in "/Server" is a WebSocket. Link `civetweb` to use it.
class FakeServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string headers;      ///< each line ending in "\r\n"
        size_t missingBytes = 0;  ///< announced, but never sent
    };

    struct Request {
        std::string line;  ///< "POST host:port/path"
        std::string body;
        std::map<std::string, std::string> headers;
    };

    /// It is never stopped, because that takes seconds.
    static FakeServer& get() {
        static auto* const instance = new FakeServer;
        return *instance;
    }

    int port() const { return m_port; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    void answer(const std::string& path, Answer answer) {
        const std::lock_guard lock(m_mutex);
        m_answers[path] = std::move(answer);
    }
    std::vector<Request> requests() const { return locked(m_requests); }

    /// How many sockets have been opened, the messages that came over them, and the bodies of the Close frames.
    int sockets() const { return locked(m_sockets); }
    std::vector<std::string> messages() const { return locked(m_messages); }
    std::vector<std::string> closes() const { return locked(m_closes); }
    /// Both go to the newest socket. A Close's body is a status code in two bytes and a reason, or nothing.
    void push(const std::string& text) { write(MG_WEBSOCKET_OPCODE_TEXT, text); }
    void hangUp(const std::string& body = "") { write(MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, body); }

private:
    FakeServer() {
        mg_init_library(0);
        const char* options[] = {"listening_ports", "127.0.0.1:0", "num_threads", "16", nullptr};
        const mg_callbacks none{};
        mg_context* context = mg_start(&none, nullptr, options);
        mg_set_request_handler(context, "/", onRequest, this);
        mg_set_websocket_handler(context, "**/Server$", nullptr, onReady, onFrame, onClose, this);
        mg_server_port bound{};
        mg_get_server_ports(context, 1, &bound);
        m_port = bound.port;
    }

    template <class T>
    T locked(const T& member) const {
        const std::lock_guard lock(m_mutex);
        return member;
    }

    void write(int opcode, const std::string& payload) {
        const std::lock_guard lock(m_mutex);
        if (m_socket) mg_websocket_write(m_socket, opcode, payload.data(), payload.size());
    }

    static Request readRequest(mg_connection* link) {
        const mg_request_info& info = *mg_get_request_info(link);
        Request request;
        for (int i = 0; i < info.num_headers; ++i)
            request.headers[info.http_headers[i].name] = info.http_headers[i].value;
        request.line = std::string(info.request_method) + " " + request.headers["Host"] + info.local_uri;
        request.body.resize(std::max(info.content_length, 0LL));
        mg_read(link, request.body.data(), request.body.size());
        return request;
    }

    static int onRequest(mg_connection* link, void* server) {
        auto& self = *static_cast<FakeServer*>(server);
        const std::lock_guard lock(self.m_mutex);
        self.m_requests.push_back(readRequest(link));
        const auto found = self.m_answers.find(mg_get_request_info(link)->local_uri);
        const Answer answer = found == self.m_answers.end() ? Answer{"no such page", 404} : found->second;
        mg_printf(link, "HTTP/1.1 %d Status\r\nConnection: close\r\nContent-Length: %zu\r\n%s\r\n", answer.status,
                  answer.body.size() + answer.missingBytes, answer.headers.c_str());
        mg_write(link, answer.body.data(), answer.body.size());
        return answer.status;
    }

    static void onReady(mg_connection* link, void* server) {
        auto& self = *static_cast<FakeServer*>(server);
        const std::lock_guard lock(self.m_mutex);
        self.m_socket = link;
        ++self.m_sockets;
    }

    static int onFrame(mg_connection*, int bits, char* payload, size_t size, void* server) {
        auto& self = *static_cast<FakeServer*>(server);
        const std::lock_guard lock(self.m_mutex);
        const int opcode = bits & 0x0F;
        if (opcode == MG_WEBSOCKET_OPCODE_TEXT) self.m_messages.emplace_back(payload, size);
        if (opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE) self.m_closes.emplace_back(payload, size);
        return opcode == MG_WEBSOCKET_OPCODE_TEXT;
    }

    static void onClose(const mg_connection* link, void* server) {
        auto& self = *static_cast<FakeServer*>(server);
        const std::lock_guard lock(self.m_mutex);
        if (self.m_socket == link) self.m_socket = nullptr;
    }

    mutable std::mutex m_mutex;
    int m_port = 0;
    std::map<std::string, Answer> m_answers;
    std::vector<Request> m_requests;
    mg_connection* m_socket = nullptr;
    int m_sockets = 0;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_closes;
};

/// A loopback port that refuses every connection: binding it takes privileges, and no service uses it.
inline constexpr int kDeadPort = 4;

}  // namespace orbit::test
