#include "platform/net/Url.h"

#include <curl/curl.h>

#include <memory>

namespace orbit::net {
namespace {

std::string partOf(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(part, curl_free);
    return part;
}

}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    Url url{.scheme = partOf(parsed.get(), CURLUPART_SCHEME),
            .host = partOf(parsed.get(), CURLUPART_HOST),
            .path = partOf(parsed.get(), CURLUPART_PATH)};
    if (url.host.empty()) return std::nullopt;
    if (const std::string port = partOf(parsed.get(), CURLUPART_PORT); !port.empty()) url.port = std::stoi(port);
    return url;
}

}  // namespace orbit::net
