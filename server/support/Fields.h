#pragma once

#include <climits>
#include <stdexcept>

#include "server/support/Json.h"

namespace server {

/// Thrown to turn a request down. Whatever the request changed so far is rolled back.
struct Refusal : std::runtime_error {
    /// The "result" member of a reply.
    enum Result { Failed = 2001, NoSession = 2101, Blocked = 2222 };

    explicit Refusal(const std::string& reason, Result code = Failed, Json::Value members = object())
        : std::runtime_error(reason), result(code), details(std::move(members)) {}

    Result result;
    /// Further members of the reply.
    Json::Value details;
};

/// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF) without control characters: the only
/// text that the server keeps.
bool isSoundText(std::string_view text);

inline void require(bool condition, const char* reason) {
    if (!condition) throw Refusal{reason};
}

/// The members of a request. Reading one that is missing, of another type or out of range refuses the request.
class Fields {
public:
    explicit Fields(Json::Value members = {});
    static Fields parse(std::string_view json);

    bool has(const char* name) const { return m_members.isMember(name); }
    int integer(const char* name, int least = 0, int most = INT_MAX) const;
    double number(const char* name) const;
    /// Never empty, and short enough to store.
    std::string text(const char* name) const;
    std::string textOr(const char* name, const std::string& fallback) const;

private:
    Json::Value m_members;
};

}  // namespace server
