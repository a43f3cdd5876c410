// OAuth 2.0 for installed applications: the code comes in a page's title.

#include "server/providers/Providers.h"
#include "server/providers/StandIn.h"

namespace server {
namespace {

using namespace standIn;

constexpr char kProvider[] = "Google";

class Google {
public:
    explicit Google(std::string clientId) : m_clientId(std::move(clientId)) {}

    Response answer(const Request& request) {
        if (request.name == "o/oauth2/auth") return authorize(request);
        if (request.name == "o/oauth2/token") return exchange(request.body);
        if (request.name == "oauth2/v1/userinfo") return profile(formField(request.query, "access_token"));
        return Response::failure(Status::NotFound);
    }

private:
    bool isRegistered(const std::string& form) const {
        return formField(form, "client_id") == m_clientId &&
               formField(form, "redirect_uri") == "urn:ietf:wg:oauth:2.0:oob";
    }

    Response authorize(const Request& request) {
        if (!isRegistered(request.query) || formField(request.query, "response_type") != "code") {
            return page("Unknown application", "The game is not registered with this server.", Status::BadRequest);
        }
        const Consent consent(request);
        if (consent.refused) return page("Denied error=access_denied");
        if (consent.allowed) return page("Success code=" + m_codes.issue(consent.name));
        return consentPage(kProvider, request);
    }

    Response exchange(const std::string& form) {
        if (!isRegistered(form)) return refusal("invalid_client");
        const bool byCode = formField(form, "grant_type") == "authorization_code";
        const auto name = byCode ? m_codes.redeem(formField(form, "code")) : std::nullopt;
        if (!name) return refusal("invalid_grant", Status::BadRequest);
        return json(object({{"access_token", m_tokens.issue(*name)}, {"token_type", "Bearer"}}));
    }

    Response profile(const std::string& token) {
        const auto name = m_tokens.redeem(token);
        return name ? json(object({{"id", accountId(kProvider, *name)}, {"name", *name}})) : refusal("invalid_token");
    }

    std::string m_clientId;
    Grants<std::string> m_codes, m_tokens;  ///< to account names
};

}  // namespace

Handler googleStandIn(const Registrations& app) { return serve(Google(app.googleClientId)); }

}  // namespace server
