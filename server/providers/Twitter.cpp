// OAuth 1.0a (RFC 5849) with the protocol's parameters in the form, and a status with a picture.

#include <map>
#include <sstream>

#include "server/providers/Providers.h"
#include "server/providers/StandIn.h"

namespace server {
namespace {

using namespace standIn;

constexpr char kProvider[] = "Twitter", kFolder[] = "twitter";

/// The text that a form's signature is made of. Names and values are taken as they were sent, that is, encoded.
std::string signatureBase(const Request& request) {
    std::multimap<std::string, std::string> fields;
    std::istringstream pairs(request.body);
    for (std::string pair; std::getline(pairs, pair, '&');) fields.emplace(pair.substr(0, pair.find('=')), pair);
    fields.erase("oauth_signature");

    std::string sorted;
    for (const auto& [name, pair] : fields) sorted.append(sorted.empty() ? "" : "&").append(pair);
    return "POST&" + percentEncoded(homeOf(request, kFolder) + request.name) + "&" + percentEncoded(sorted);
}

class Twitter {
public:
    explicit Twitter(Registrations app) : m_app(std::move(app)) {}

    Response answer(const Request& request) {
        if (request.name == "oauth/request_token") return requestToken(request);
        if (request.name == "oauth/authorize") return authorize(request);
        if (request.name == "callback") return page("Signing in");
        if (request.name == "oauth/access_token") return accessToken(request.body);
        if (request.name == "1.1/media/upload.json") return upload(request);
        if (request.name == "1.1/statuses/update.json") return updateStatus(request);
        if (request.name == "orbitune") {
            return page("ORBITUNE", "This page stands in for the makers' profile. It comes from your own game server.");
        }
        return Response::failure(Status::NotFound);
    }

private:
    /// The verifier and the name are empty until the player has allowed it.
    struct Attempt {
        std::string verifier, name;
    };

    bool isSigned(const Request& request, const std::string& tokenSecret) {
        const std::string& form = request.body;
        const std::string nonce = formField(form, "oauth_nonce");
        const std::string key = percentEncoded(m_app.twitterConsumerSecret) + "&" + tokenSecret;
        if (formField(form, "oauth_consumer_key") != m_app.twitterConsumerKey ||
            formField(form, "oauth_signature_method") != "HMAC-SHA1" || nonce.empty() || m_nonces.find(sha256(nonce)) ||
            !isHmacSha1(formField(form, "oauth_signature"), key, signatureBase(request))) {
            return false;
        }
        m_nonces.add(sha256(nonce), true);
        return true;
    }

    bool isSignedByUser(const Request& request) {
        const std::string* secret = m_accessTokens.find(formField(request.body, "oauth_token"));
        return secret && isSigned(request, *secret);
    }

    Response requestToken(const Request& request) {
        if (!isSigned(request, "")) return refusal("bad signature");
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
    Response upload(const Request& request) {
        if (!isSignedByUser(request)) return refusal("bad signature");
        if (formField(request.body, "media_data").empty()) return refusal("no media", Status::BadRequest);
        return json(object({{"media_id_string", m_media.issue(true)}}));
    }

    Response updateStatus(const Request& request) {
        if (!isSignedByUser(request)) return refusal("bad signature");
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

Handler twitterStandIn(const Registrations& app) { return serve(Twitter(app)); }

}  // namespace server
