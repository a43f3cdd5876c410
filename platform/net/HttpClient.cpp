#include "platform/net/HttpClient.h"

#include <thread>

#include "platform/core/MainThread.h"
#include "platform/net/CookieJar.h"
#include "platform/net/Transfer.h"
#include "platform/net/WorkQueue.h"

namespace orbit {
namespace {

constexpr std::chrono::seconds kTimeLimit{30};
constexpr size_t kLargestBody = 32 << 20;

HttpResponse exchange(const HttpRequest& request, net::CookieJar& jar) {
    net::Transfer transfer(request.url);
    transfer.limitTime(kTimeLimit);
    if (request.method == HttpRequest::Method::Post) transfer.post(request.body);
    if (request.followRedirects) transfer.followRedirects();
    for (const std::string& header : request.headers) transfer.addHeader(header);
    const std::vector<std::string> cookies = jar.cookies();
    transfer.addCookies(cookies);

    std::string body;
    const bool answered =
        transfer.run([&](std::string_view piece) { return body.append(piece).size() <= kLargestBody; });
    jar.update(cookies, transfer.cookies());
    if (!answered) return {.error = transfer.error(), .tag = request.tag};
    return {.status = transfer.status(),
            .body = std::move(body),
            .redirectUrl = transfer.redirectUrl(),
            .tag = request.tag};
}

}  // namespace

HttpClient* HttpClient::getInstance() {
    static HttpClient* const instance = new HttpClient;
    return instance;
}

HttpClient::HttpClient() : m_queue(std::make_shared<net::WorkQueue<Job>>()) {
    enableCookies();
    std::thread([queue = m_queue] {
        while (const auto job = queue->pop()) (*job)();
    }).detach();
}

void HttpClient::send(HttpRequest request) { m_queue->push(jobFor(std::move(request))); }

void HttpClient::sendImmediate(HttpRequest request) { std::thread(jobFor(std::move(request))).detach(); }

void HttpClient::enableCookies(const std::string& path) {
    if (path.empty()) {
        m_cookies = std::make_shared<net::CookieJar>(path);
        return;
    }
    // Requests under way may still write to the file, so coming back to it means coming back to their jar.
    if (path != m_cookiePath) m_fileCookies = std::make_shared<net::CookieJar>(path);
    m_cookiePath = path;
    m_cookies = m_fileCookies;
}

// The callback is moved all the way, so that what it holds is released on the main thread.
HttpClient::Job HttpClient::jobFor(HttpRequest request) {
    return [this, request = std::move(request), jar = m_cookies, inFlight = InFlight()]() mutable {
        HttpResponse response = exchange(request, *jar);
        if (!request.callback) return;
        mainThread::post([this, callback = std::move(request.callback), response = std::move(response)] {
            callback(this, &response);
        });
    };
}

}  // namespace orbit
