/*
 * Reads the members of a JSON request and checks them on the way out, so that a caller gets a
 * usable value or a thrown Refusal. Parsing hands an object or null to the constructor; the
 * readers then look members up by name.
 */
#include "server/support/Fields.h"

namespace server {
namespace {

// In bytes, so text outside ASCII reaches it with fewer characters.
constexpr std::size_t kLongestText = 512;

void requireField(bool valid, const char* name) {
    if (!valid) throw Refusal{std::string("missing or invalid: ") + name};
}

}  // namespace

bool isSoundText(std::string_view text) {
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) return false;
        // The shift keeps the lead byte's payload: for C3 A9, 0x7F >> 2 is 0x1F, which leaves 3,
        // and the next byte makes 3 << 6 | 0x29, or 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = at + 1; next < at + length; ++next) {
            const auto byte = static_cast<unsigned char>(text[next]);
            if ((byte & 0xC0) != 0x80) return false;
            point = point << 6 | (byte & 0x3F);
        }
        const bool control = point < 0x20 || (point >= 0x7F && point <= 0x9F);
        // E0 80 80 decodes to 0, below the 0x800 that three bytes must reach, so an overlong form
        // is refused here.
        if (control || point < kLeast[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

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
    // A missing member reads as null and fails isInt, so asInt runs only on a value that fits.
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
    // Only a missing member gets the fallback, which goes unchecked; null is refused, and "" comes
    // back empty.
    if (!has(name)) return fallback;
    requireField(m_members[name].isString(), name);
    std::string value = m_members[name].asString();
    requireField(value.size() <= kLongestText && isSoundText(value), name);
    return value;
}

}  // namespace server
