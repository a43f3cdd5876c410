#include "platform/net/Transfer.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/net/Rerouting.h"
#include "platform/net/Url.h"

namespace orbit::net {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 20;
constexpr long kMostRedirects = 8;

CURL* newHandle() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_easy_init();
}

size_t feedSink(char* bytes, size_t, size_t count, void* sink) {
    return (*static_cast<Transfer::Sink*>(sink))({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
}

bool isLoopback(const std::string& host) { return host == "localhost" || host == "127.0.0.1" || host == "[::1]"; }

}  // namespace

struct Transfer::State {
    CURL* handle = newHandle();
    curl_slist* headers = nullptr;
    curl_slist* routes = nullptr;
    CURLcode result = CURLE_OK;

    ~State() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
        curl_slist_free_all(routes);
    }

    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(handle, option, value);
    }

    template <class Value>
    Value get(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(handle, info, &value);
        return value;
    }

    void route(const std::string& host) {
        const std::optional<Endpoint> target = reroutedTarget(host);
        if (target) {
            const std::string route = host + "::" + target->host + ":" + std::to_string(target->port);
            routes = curl_slist_append(routes, route.c_str());
            set(CURLOPT_CONNECT_TO, routes);
        }
        // The environment's proxy could not reach a server on this machine.
        if (target || isLoopback(host)) set(CURLOPT_PROXY, "");
    }
};

Transfer::Transfer(const std::string& url) : m_state(std::make_unique<State>()) {
    m_state->set(CURLOPT_URL, url.c_str());
    m_state->set(CURLOPT_PROTOCOLS_STR, "http,https");
    m_state->set(CURLOPT_NOSIGNAL, 1L);
    m_state->set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    m_state->set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    m_state->set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    if (const auto parts = Url::parse(url)) m_state->route(parts->host);
}

Transfer::~Transfer() = default;

void Transfer::post(const std::string& body) {
    m_state->set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    m_state->set(CURLOPT_COPYPOSTFIELDS, body.c_str());
}

void Transfer::addHeader(const std::string& header) {
    m_state->headers = curl_slist_append(m_state->headers, header.c_str());
    m_state->set(CURLOPT_HTTPHEADER, m_state->headers);
}

void Transfer::followRedirects() {
    m_state->set(CURLOPT_FOLLOWLOCATION, 1L);
    m_state->set(CURLOPT_MAXREDIRS, kMostRedirects);
}

void Transfer::limitTime(std::chrono::seconds limit) {
    m_state->set(CURLOPT_TIMEOUT, static_cast<long>(limit.count()));
}

void Transfer::addCookies(const std::vector<std::string>& cookies) {
    m_state->set(CURLOPT_COOKIEFILE, "");
    for (const std::string& cookie : cookies) m_state->set(CURLOPT_COOKIELIST, cookie.c_str());
}

std::vector<std::string> Transfer::cookies() const {
    auto* const list = m_state->get<curl_slist*>(CURLINFO_COOKIELIST);
    std::vector<std::string> lines;
    for (const curl_slist* item = list; item; item = item->next) lines.emplace_back(item->data);
    curl_slist_free_all(list);
    return lines;
}

bool Transfer::run(Sink sink) {
    m_state->set(CURLOPT_WRITEFUNCTION, feedSink);
    m_state->set(CURLOPT_WRITEDATA, &sink);
    m_state->result = curl_easy_perform(m_state->handle);
    return m_state->result == CURLE_OK;
}

int Transfer::status() const { return static_cast<int>(m_state->get<long>(CURLINFO_RESPONSE_CODE)); }

std::int64_t Transfer::expectedSize() const {
    return std::max<std::int64_t>(m_state->get<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0);
}

std::string Transfer::redirectUrl() const {
    const char* url = m_state->get<char*>(CURLINFO_REDIRECT_URL);
    return url ? url : "";
}

std::string Transfer::error() const { return curl_easy_strerror(m_state->result); }

}  // namespace orbit::net
