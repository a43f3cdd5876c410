#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "server/support/Crypto.h"
#include "server/support/Json.h"
#include "server/web/Http.h"

/// What the three stand-ins do alike.
namespace server::standIn {

/// Values that are handed out under tokens nobody can guess. When there are too many, the oldest is forgotten.
template <class Value>
class Grants {
public:
    std::string issue(Value value) {
        std::string token = makeToken();
        add(token, std::move(value));
        return token;
    }

    void add(std::string token, Value value) {
        if (m_grants.size() == kMost) m_grants.pop_front();
        m_grants.emplace_back(std::move(token), std::move(value));
    }

    Value* find(const std::string& token) {
        const auto found = std::ranges::find(m_grants, token, &Grant::first);
        return found == m_grants.end() ? nullptr : &found->second;
    }

    /// The token is good for nothing afterwards.
    std::optional<Value> redeem(const std::string& token) {
        const Value* found = find(token);
        const std::optional<Value> value = found ? std::optional(*found) : std::nullopt;
        std::erase_if(m_grants, [&](const Grant& grant) { return grant.first == token; });
        return value;
    }

private:
    using Grant = std::pair<std::string, Value>;
    static constexpr std::size_t kMost = 1024;

    std::deque<Grant> m_grants;
};

/// Lets one request at a time at the provider's `answer`.
template <class Provider>
Handler serve(Provider provider) {
    return [provider = std::make_shared<Provider>(std::move(provider)),
            mutex = std::make_shared<std::mutex>()](const Request& request) {
        const std::lock_guard lock(*mutex);
        return provider->answer(request);
    };
}

/// What the player has said on the consent page, which posts to its own address.
struct Consent {
    explicit Consent(const Request& request);

    std::string name;
    bool allowed = false;  ///< and has given a name
    bool refused = false;
};

/// In the language that the request asks for.
Response consentPage(const std::string& provider, const Request& request);
/// Both texts are the server's own: nothing is escaped.
Response page(const std::string& title, const std::string& text = {}, Status status = Status::Ok);
Response redirect(const std::string& url);
Response json(const Json::Value& value, Status status = Status::Ok);
Response refusal(const char* error, Status status = Status::Unauthorized);

/// Decimal digits that depend on nothing but the provider and the name.
std::string accountId(const std::string& provider, const std::string& name);

/// The address under which the client knows this provider, ending in a slash.
std::string homeOf(const Request& request, const std::string& folder);

}  // namespace server::standIn
