#pragma once

// What the manager's own files share about requests and replies.

#include <initializer_list>
#include <utility>

#include "network/NetworkManager.h"
#include "network/Readers.h"
#include "platform/core/Json.h"

namespace orbit {

namespace result {
inline constexpr int kSuccess = 2000;
inline constexpr int kRegisterAgain = 2101;
inline constexpr int kBlocked = 2222;
}  // namespace result

/// What a command's JSON follows in the body of its request.
inline constexpr char kMessagePrefix[] = "msg=";

struct CNetworkManager::Reply {
    Json::Value body;
    /// To a result that went again after a fresh sign-in.
    bool afterSignIn = false;

    int result() const { return integer("result"); }
    bool succeeded() const { return result() == result::kSuccess; }

    bool has(std::string_view key) const { return json::has(body, key); }
    int integer(std::string_view key) const { return json::integer(body, key); }
    bool flag(std::string_view key) const { return json::flag(body, key); }
    std::string text(std::string_view key) const { return json::text(body, key); }
    const Json::Value& member(std::string_view key) const { return json::member(body, key); }

    template <class Reader>
    auto list(std::string_view key, Reader read) const {
        return wire::readList(body, key, read);
    }
};

/// A JSON object of these members; null when there are none.
inline Json::Value fields(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object;
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

}  // namespace orbit
