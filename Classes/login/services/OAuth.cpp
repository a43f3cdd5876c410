#include "login/services/OAuth.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "login/services/Encoding.h"
#include "login/services/SHA1.h"
#include "platform/core/Format.h"

namespace orbit {
namespace {

const char* methodName(_eOAuthHttpRequestType method) {
    switch (method) {
        case eOAuthHttpGet: return "GET";
        case eOAuthHttpPost: return "POST";
        case eOAuthHttpDelete: return "DELETE";
        default: return nullptr;
    }
}

/// What follows the first `name` and its "=".
std::optional<std::string> textBehind(const std::string& reply, std::string_view name) {
    const size_t found = reply.find(name);
    if (found == reply.npos) return std::nullopt;
    return reply.substr(std::min(found + name.size() + 1, reply.size()));
}

}  // namespace

void oAuth::generateNonceTimeStamp() {
    std::random_device entropy;
    timeStamp = std::to_string(std::time(nullptr));
    nonce = timeStamp + format("%08x%08x", entropy(), entropy());
}

void oAuth::buildOAuthRawDataKeyValPairs(const std::string& rawData, bool encodeValues, OAuthParameters& into) {
    std::istringstream pairs(rawData);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        const size_t equals = pair.find('=');
        if (equals == pair.npos) continue;
        const std::string value = pair.substr(equals + 1);
        into[pair.substr(0, equals)] = encodeValues ? urlencode(value) : value;
    }
}

bool oAuth::buildOAuthTokenKeyValuePairs(bool includeVerifier, const std::string& signature, OAuthParameters& into,
                                         bool newNonce) {
    if (newNonce) generateNonceTimeStamp();
    into["oauth_consumer_key"] = consumerKey;
    into["oauth_nonce"] = nonce;
    into["oauth_signature_method"] = "HMAC-SHA1";
    into["oauth_timestamp"] = timeStamp;
    into["oauth_version"] = "1.0";
    if (!signature.empty()) into["oauth_signature"] = signature;
    if (!oAuthTokenKey.empty()) into["oauth_token"] = oAuthTokenKey;
    if (includeVerifier && !oAuthPin.empty()) into["oauth_verifier"] = oAuthPin;
    return !into.empty();
}

bool oAuth::getStringFromOAuthKeyValuePairs(const OAuthParameters& parameters, std::string& joined,
                                            const std::string& separator) {
    const char* quote = separator == "," ? "\"" : "";
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) pairs.push_back(name + "=" + quote + value + quote);
    std::ranges::sort(pairs);

    joined.clear();
    for (const std::string& pair : pairs) joined.append(joined.empty() ? "" : separator).append(pair);
    return !pairs.empty();
}

bool oAuth::getSignature(_eOAuthHttpRequestType method, const std::string& url, const OAuthParameters& parameters,
                         std::string& signature) const {
    signature.clear();
    const char* verb = methodName(method);
    if (!verb) return false;

    std::string joined;
    getStringFromOAuthKeyValuePairs(parameters, joined, "&");
    const std::string base = verb + ("&" + urlencode(url)) + "&" + urlencode(joined);
    const std::string key = consumerSecret + "&" + oAuthTokenSecret;
    std::array<unsigned char, CSHA1::kDigestSize> digest;
    CHMAC_SHA1().HMAC_SHA1(bytesOf(base), base.size(), bytesOf(key), key.size(), digest.data());
    signature = urlencode(base64_encode(digest.data(), digest.size()));
    return true;
}

bool oAuth::getOAuthHeader(_eOAuthHttpRequestType method, const std::string& url, const std::string& rawData,
                           std::string& header, bool includeVerifier) {
    const size_t query = url.find('?');
    OAuthParameters toSign;
    if (query != url.npos) buildOAuthRawDataKeyValPairs(url.substr(query + 1), /*encodeValues=*/true, toSign);
    buildOAuthRawDataKeyValPairs(rawData, /*encodeValues=*/false, toSign);
    buildOAuthTokenKeyValuePairs(includeVerifier, "", toSign, /*newNonce=*/true);
    std::string signature;
    getSignature(method, url.substr(0, query), toSign, signature);

    OAuthParameters protocol;
    buildOAuthTokenKeyValuePairs(includeVerifier, signature, protocol, /*newNonce=*/false);
    const bool written = getStringFromOAuthKeyValuePairs(protocol, header, ",");
    header.insert(0, kHeaderPrefix);
    return written;
}

bool oAuth::extractOAuthTokenKeySecret(const std::string& reply) {
    const auto takeField = [&](std::string_view name, std::string& field) {
        const auto text = textBehind(reply, name);
        if (text && text->find('&') != text->npos) field = text->substr(0, text->find('&'));
    };
    takeField("oauth_token", oAuthTokenKey);
    takeField("oauth_token_secret", oAuthTokenSecret);
    oAuthScreenName = textBehind(reply, "screen_name").value_or(oAuthScreenName);
    return !reply.empty();
}

}  // namespace orbit
