#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orbit {

enum _eOAuthHttpRequestType { eOAuthHttpInvalid, eOAuthHttpGet, eOAuthHttpPost, eOAuthHttpDelete };

using OAuthParameters = std::map<std::string, std::string>;

/// Signs requests with OAuth 1.0a and HMAC-SHA1 (RFC 5849). Unlike the standard it percent-encodes only the values of
/// the URL's query: raw data has to arrive encoded, and keys, secrets and tokens must need no encoding.
class oAuth {
public:
    static constexpr std::string_view kHeaderPrefix = "Authorization: OAuth ";

    oAuth clone() const { return *this; }

    void setConsumerKey(const std::string& key) { consumerKey = key; }
    void setConsumerSecret(const std::string& secret) { consumerSecret = secret; }
    void setOAuthTokenKey(const std::string& key) { oAuthTokenKey = key; }
    void setOAuthTokenSecret(const std::string& secret) { oAuthTokenSecret = secret; }
    void setOAuthPin(const std::string& pin) { oAuthPin = pin; }
    void setOAuthScreenName(const std::string& name) { oAuthScreenName = name; }

    void getConsumerKey(std::string& key) const { key = consumerKey; }
    void getConsumerSecret(std::string& secret) const { secret = consumerSecret; }
    void getOAuthTokenKey(std::string& key) const { key = oAuthTokenKey; }
    void getOAuthTokenSecret(std::string& secret) const { secret = oAuthTokenSecret; }
    void getOAuthPin(std::string& pin) const { pin = oAuthPin; }
    void getOAuthScreenName(std::string& name) const { name = oAuthScreenName; }

    /// kHeaderPrefix and the signed protocol parameters. `rawData` is the form that the caller will post.
    bool getOAuthHeader(_eOAuthHttpRequestType method, const std::string& url, const std::string& rawData,
                        std::string& header, bool includeVerifier = false);

    /// Takes the token, its secret and the screen name from a token reply.
    bool extractOAuthTokenKeySecret(const std::string& reply);

    // The steps of signing.
    void generateNonceTimeStamp();
    static void buildOAuthRawDataKeyValPairs(const std::string& rawData, bool encodeValues, OAuthParameters& into);
    bool buildOAuthTokenKeyValuePairs(bool includeVerifier, const std::string& signature, OAuthParameters& into,
                                      bool newNonce);
    /// The signature comes percent-encoded.
    bool getSignature(_eOAuthHttpRequestType method, const std::string& url, const OAuthParameters& parameters,
                      std::string& signature) const;
    /// Sorted as whole name=value texts. The separator "," puts the values in quotes.
    static bool getStringFromOAuthKeyValuePairs(const OAuthParameters& parameters, std::string& joined,
                                                const std::string& separator);

private:
    std::string consumerKey;
    std::string consumerSecret;
    std::string oAuthTokenKey;  ///< the request token, then the access token
    std::string oAuthTokenSecret;
    std::string oAuthPin;  ///< the verifier
    std::string nonce;
    std::string timeStamp;
    std::string oAuthScreenName;
};

}  // namespace orbit
