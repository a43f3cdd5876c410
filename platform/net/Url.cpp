#include "platform/net/Url.h"

#include <curl/curl.h>

#include <memory>

namespace orbit::net {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

std::string partOf(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return {};
    const CurlText owned(part, curl_free);
    return part;
}

}  // namespace

std::optional<Url> Url::parse(const std::string& text) {
    const UrlHandle parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    Url url{.scheme = partOf(parsed.get(), CURLUPART_SCHEME),
            .host = partOf(parsed.get(), CURLUPART_HOST),
            .path = partOf(parsed.get(), CURLUPART_PATH)};
    if (url.host.empty()) return std::nullopt;
    if (const std::string port = partOf(parsed.get(), CURLUPART_PORT); !port.empty()) url.port = std::stoi(port);
    return url;
}

std::string resolveUrl(const std::string& base, const std::string& link) {
    const UrlHandle url(curl_url(), curl_url_cleanup);
    const auto apply = [&](const std::string& text) {
        return curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    };
    return apply(base) && (link.empty() || apply(link)) ? partOf(url.get(), CURLUPART_URL) : std::string();
}

std::string percentEncode(const std::string& text) {
    const CurlText encoded(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

std::string percentDecode(const std::string& text) {
    int size = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &size), curl_free);
    return decoded ? std::string(decoded.get(), size) : std::string();
}

std::string formField(const std::string& form, const std::string& name) {
    const size_t field = ("&" + form).find("&" + name + "=");
    if (field == std::string::npos) return {};
    const size_t value = field + name.size() + 1;
    return percentDecode(form.substr(value, form.find('&', value) - value));
}

}  // namespace orbit::net
