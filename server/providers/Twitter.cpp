// OAuth 1.0a (RFC 5849) with the protocol's parameters in the form, and a status with a picture.

#include <algorithm>
#include <locale>
#include <mutex>
#include <vector>

#include "server/providers/Providers.h"
#include "server/providers/StandIn.h"

namespace server {
namespace {

using namespace standIn;

constexpr char kProvider[] = "Twitter", kFolder[] = "twitter", kUpload[] = "1.1/media/upload.json";
/// Of a picture, the only thing that the game sends that may be large.
constexpr std::size_t kLargestUpload = 16 << 20;
/// The game sends ten at most. A form with more is refused before anything is made of it.
constexpr std::size_t kMostFields = 64;
/// How much of the form is encoded for the signature at a time.
constexpr std::size_t kEncodedPiece = 4096;
/// Of a value of the protocol's as sent; the game's are a few dozen bytes.
constexpr std::size_t kLongestProtocolValue = 1024;

/// A field of a form as it was sent, that is, encoded.
struct Field {
    std::string_view name, pair;
};

bool hasFewFields(std::string_view form) {
    return static_cast<std::size_t>(std::ranges::count(form, '&')) < kMostFields;
}

/// In the order of their names, and in the order sent where names are alike.
std::vector<Field> fieldsOf(std::string_view form) {
    std::vector<Field> fields;
    for (std::size_t start = 0; start < form.size();) {
        const std::string_view pair = form.substr(start, form.find('&', start) - start);
        fields.push_back({pair.substr(0, pair.find('=')), pair});
        start += pair.size() + 1;
    }
    std::ranges::stable_sort(fields, {}, &Field::name);
    return fields;
}

/// Whether every "oauth_" value is within kLongestProtocolValue, whatever the case of its name, since formField() finds
/// it in any; without decoding what may be long.
bool hasShortProtocolValues(std::string_view form) {
    constexpr std::string_view kPrefix = "oauth_";
    const auto isProtocolField = [&](std::string_view name) {
        return name.size() >= kPrefix.size() &&
               std::ranges::equal(name.substr(0, kPrefix.size()), kPrefix, {},
                                  [](char letter) { return std::tolower(letter, std::locale::classic()); });
    };
    return std::ranges::none_of(fieldsOf(form), [&](const Field& field) {
        return isProtocolField(field.name) && field.pair.size() > field.name.size() + 1 + kLongestProtocolValue;
    });
}

/// Whether the field is there with a value; unlike formField(), without decoding what may be long.
bool hasValue(const std::vector<Field>& fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found != fields.end() && found->pair.size() > name.size() + 1;
}

/// Adds the text percent-encoded, a piece at a time, so that a long one is never held twice.
void addEncoded(HmacSha1& hmac, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += kEncodedPiece)
        hmac.add(percentEncoded(text.substr(at, kEncodedPiece)));
}

/// Whether the signature is the form's, made of the address and the fields but the signature itself.
bool isSignatureOf(std::string_view signature, const std::string& key, const std::string& url,
                   const std::vector<Field>& fields) {
    HmacSha1 hmac(key);
    hmac.add("POST&");
    addEncoded(hmac, url);
    hmac.add("&");
    std::string_view separator;
    for (const Field& field : fields) {
        if (field.name == "oauth_signature") continue;
        hmac.add(std::exchange(separator, "%26"));
        addEncoded(hmac, field.pair);
    }
    return hmac.isSignature(signature);
}

class Twitter {
public:
    explicit Twitter(Registrations app) : m_app(std::move(app)) {}

    /// The name is the path below the stand-in's folder.
    Response answer(const Request& request, const std::string& name) {
        if (!hasFewFields(request.body)) return refusal("too many fields", Status::BadRequest);
        if (!hasShortProtocolValues(request.body)) return refusal("too long a protocol value", Status::BadRequest);
        if (name == "oauth/request_token") return requestToken(request, name);
        if (name == "oauth/authorize") return authorize(request);
        if (name == "callback") return page("Signing in");
        if (name == "oauth/access_token") return accessToken(request.body);
        if (name == kUpload) return upload(request, name);
        if (name == "1.1/statuses/update.json") return updateStatus(request, name);
        if (name == "orbitune") {
            return page("ORBITUNE", "This page stands in for the makers' profile. It comes from your own game server.");
        }
        return Response::failure(Status::NotFound);
    }

private:
    /// The verifier and the name are empty until the player has allowed it.
    struct Attempt {
        std::string verifier, name;
    };

    bool isSigned(const Request& request, const std::string& name, const std::string& tokenSecret) {
        const std::string& form = request.body;
        const std::string nonce = formField(form, "oauth_nonce");
        const std::string key = percentEncoded(m_app.twitterConsumerSecret) + "&" + tokenSecret;
        if (formField(form, "oauth_consumer_key") != m_app.twitterConsumerKey ||
            formField(form, "oauth_signature_method") != "HMAC-SHA1" || nonce.empty() || m_nonces.find(sha256(nonce)) ||
            !isSignatureOf(formField(form, "oauth_signature"), key, homeOf(request, kFolder) + name, fieldsOf(form))) {
            return false;
        }
        m_nonces.add(sha256(nonce), true);
        return true;
    }

    bool isSignedByUser(const Request& request, const std::string& name) {
        const std::string* secret = m_accessTokens.find(formField(request.body, "oauth_token"));
        return secret && isSigned(request, name, *secret);
    }

    Response requestToken(const Request& request, const std::string& name) {
        if (!isSigned(request, name, "")) return refusal("bad signature");
        return {.body = "oauth_token=" + m_attempts.issue({}) + "&oauth_token_secret=" + makeToken() +
                        "&oauth_callback_confirmed=true"};
    }

    Response authorize(const Request& request) {
        const std::string token = formField(request.query, "oauth_token");
        Attempt* attempt = m_attempts.find(token);
        if (!attempt || !attempt->verifier.empty()) {
            return page("This sign-in is over", "Close the page and start again.", Status::BadRequest);
        }
        const std::string callback = homeOf(request, kFolder) + "callback?";
        const Consent consent(request);
        if (consent.refused) {
            m_attempts.redeem(token);
            return redirect(callback + "denied=" + token);
        }
        if (!consent.allowed) return consentPage(kProvider, request);
        *attempt = {makeToken(), consent.name};
        return redirect(callback + "oauth_token=" + token + "&oauth_verifier=" + attempt->verifier);
    }

    Response accessToken(const std::string& form) {
        const auto attempt = m_attempts.redeem(formField(form, "oauth_token"));
        if (!attempt || attempt->verifier.empty() || attempt->verifier != formField(form, "oauth_verifier")) {
            return refusal("bad verifier");
        }
        const std::string secret = makeToken();
        return {.body = "oauth_token=" + m_accessTokens.issue(secret) + "&oauth_token_secret=" + secret + "&user_id=" +
                        accountId(kProvider, attempt->name) + "&screen_name=" + percentEncoded(attempt->name)};
    }

    /// The picture is not kept.
    Response upload(const Request& request, const std::string& name) {
        if (!isSignedByUser(request, name)) return refusal("bad signature");
        if (!hasValue(fieldsOf(request.body), "media_data")) return refusal("no media", Status::BadRequest);
        return json(object({{"media_id_string", m_media.issue(true)}}));
    }

    Response updateStatus(const Request& request, const std::string& name) {
        if (!isSignedByUser(request, name)) return refusal("bad signature");
        const std::string media = formField(request.body, "media_ids");
        if (!media.empty() && !m_media.redeem(media)) return refusal("unknown media", Status::BadRequest);
        return json(object({{"text", formField(request.body, "status")}}));
    }

    Registrations m_app;
    Grants<Attempt> m_attempts;
    Grants<std::string> m_accessTokens;  ///< to their secrets
    Grants<bool> m_nonces, m_media;
};

}  // namespace

std::vector<Route> twitterStandIn(const Registrations& app) {
    const auto twitter = std::make_shared<Twitter>(app);
    const auto mutex = std::make_shared<std::mutex>();
    // Both lead to the one stand-in, one request at a time.
    const auto below = [&](const std::string& folder) -> Handler {
        return [twitter, mutex, folder](const Request& request) {
            const std::lock_guard lock(*mutex);
            return twitter->answer(request, folder + request.name);
        };
    };
    const std::string home = std::string("/") + kFolder + "/";
    return {
        {"POST", home + kUpload, below(kUpload), kLargestUpload},
        {Route::kAnyMethod, home, below("")},
    };
}

}  // namespace server
