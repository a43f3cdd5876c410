#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orbit {

namespace net {
class CookieJar;
template <class Item>
class WorkQueue;
}  // namespace net

class HttpClient;

inline constexpr int kHttpOk = 200;

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer came
    std::string body;
    std::string redirectUrl;  ///< where a redirect that was not followed points
    std::string error;        ///< why no answer came
    std::string tag;          ///< the request's

    bool succeeded() const { return status / 100 == kHttpOk / 100; }
};

/// Runs on the main thread. An owner that may be gone by then wraps it with Lifetime::guard.
using HttpCallback = std::function<void(HttpClient* client, const HttpResponse* response)>;

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::vector<std::string> headers;  ///< whole lines: "Name: value"
    std::string body;
    bool followRedirects = true;
    std::string tag;
    HttpCallback callback;  ///< may be empty
};

/// Call it from the main thread. Its own threads are never joined, so quitting does not wait for the network.
class HttpClient {
public:
    static HttpClient* getInstance();

    /// Queued requests go one at a time, in order.
    void send(HttpRequest request);
    /// Starts at once, beside the queue.
    void sendImmediate(HttpRequest request);

    /// Later requests keep their cookies in this file. With no path they start from none and keep them in memory.
    void enableCookies(const std::string& path = {});

private:
    using Job = std::function<void()>;

    HttpClient();
    Job jobFor(HttpRequest request);

    std::shared_ptr<net::WorkQueue<Job>> m_queue;
    std::shared_ptr<net::CookieJar> m_cookies;
    std::shared_ptr<net::CookieJar> m_fileCookies;
    std::string m_cookiePath;
};

}  // namespace orbit
