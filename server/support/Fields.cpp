#include "server/support/Fields.h"

namespace server {
namespace {

constexpr std::size_t kLongestText = 512;

void requireField(bool valid, const char* name) {
    if (!valid) throw Refusal{std::string("missing or invalid: ") + name};
}

}  // namespace

Fields::Fields(Json::Value members) : m_members(std::move(members)) {
    require(m_members.isObject() || m_members.isNull(), "not a JSON object");
}

Fields Fields::parse(std::string_view json) {
    std::optional<Json::Value> members = parseJson(json);
    require(members.has_value(), "not JSON");
    return Fields(std::move(*members));
}

int Fields::integer(const char* name, int least, int most) const {
    const Json::Value& value = m_members[name];
    requireField(value.isInt() && value.asInt() >= least && value.asInt() <= most, name);
    return value.asInt();
}

double Fields::number(const char* name) const {
    requireField(m_members[name].isNumeric(), name);
    return m_members[name].asDouble();
}

std::string Fields::text(const char* name) const {
    std::string value = textOr(name, "");
    requireField(!value.empty(), name);
    return value;
}

std::string Fields::textOr(const char* name, const std::string& fallback) const {
    if (!has(name)) return fallback;
    requireField(m_members[name].isString(), name);
    std::string value = m_members[name].asString();
    requireField(value.size() <= kLongestText && value.find('\0') == std::string::npos, name);
    return value;
}

}  // namespace server
