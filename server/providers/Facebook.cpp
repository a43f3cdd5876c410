// OAuth 2.0's implicit grant: the token comes in a redirect.

#include "server/providers/Providers.h"
#include "server/providers/StandIn.h"

namespace server {
namespace {

using namespace standIn;

constexpr char kProvider[] = "Facebook";
constexpr char kLandingPage[] = "connect/login_success.html";

class Facebook {
public:
    explicit Facebook(std::string appId) : m_appId(std::move(appId)) {}

    Response answer(const Request& request) {
        if (request.name == "v2.8/dialog/oauth") return authorize(request);
        if (request.name == kLandingPage) return page("Success");
        if (request.name == "v2.8/me") return profile(formField(request.query, "access_token"));
        return Response::failure(Status::NotFound);
    }

private:
    Response authorize(const Request& request) {
        const std::string landing = homeOf(request, "facebook") + kLandingPage;
        if (formField(request.query, "client_id") != m_appId || formField(request.query, "redirect_uri") != landing ||
            formField(request.query, "response_type") != "token") {
            return page("Unknown application", "The game is not registered with this server.", Status::BadRequest);
        }
        const Consent consent(request);
        if (consent.refused) return redirect(landing + "?error=access_denied&error_reason=user_denied");
        if (consent.allowed) return redirect(landing + "#access_token=" + m_tokens.issue(consent.name));
        return consentPage(kProvider, request);
    }

    Response profile(const std::string& token) {
        const auto name = m_tokens.redeem(token);
        return name ? json(object({{"id", accountId(kProvider, *name)}, {"name", *name}})) : refusal("invalid_token");
    }

    std::string m_appId;
    Grants<std::string> m_tokens;  ///< to account names
};

}  // namespace

Handler facebookStandIn(const Registrations& app) { return serve(Facebook(app.facebookAppId)); }

}  // namespace server
