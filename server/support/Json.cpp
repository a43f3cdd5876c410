#include "server/support/Json.h"

#include <algorithm>
#include <memory>

namespace server {
namespace {

/// Whether `number` is written as JSON writes numbers: no leading zeros, no "+1", "1." or ".5".
bool isPlainNumber(std::string_view number) {
    const auto skipDigits = [&number] {
        const std::size_t count = std::min(number.find_first_not_of("0123456789"), number.size());
        number.remove_prefix(count);
        return count;
    };
    const auto skip = [&number](std::string_view marks) {
        const bool found = !number.empty() && marks.find(number.front()) != marks.npos;
        if (found) number.remove_prefix(1);
        return found;
    };
    skip("-");
    const bool startsWithZero = number.starts_with('0');
    const std::size_t whole = skipDigits();
    if (whole == 0 || (startsWithZero && whole > 1)) return false;
    if (skip(".") && skipDigits() == 0) return false;
    if (skip("eE")) {
        skip("+-");
        if (skipDigits() == 0) return false;
    }
    return number.empty();
}

/// The reader takes a zero byte for the end of the text and is lenient with numbers; JSON is not.
bool hasSoundNumbersAndNoZeroByte(std::string_view text) {
    // A number is taken to run from one of its starts as far as its characters go.
    constexpr std::string_view kNumberStarts = "0123456789+-.", kNumberCharacters = "0123456789+-.eE";
    if (text.find('\0') != text.npos) return false;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (inString) {
            if (text[at] == '\\') {
                ++at;
            } else {
                inString = text[at] != '"';
            }
        } else if (text[at] == '"') {
            inString = true;
        } else if (kNumberStarts.find(text[at]) != kNumberStarts.npos) {
            const std::size_t end = std::min(text.find_first_not_of(kNumberCharacters, at), text.size());
            if (!isPlainNumber(text.substr(at, end - at))) return false;
            at = end - 1;
        }
    }
    return true;
}

}  // namespace

std::optional<Json::Value> parseJson(std::string_view text) {
    if (!hasSoundNumbersAndNoZeroByte(text)) return std::nullopt;
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["allowComments"] = false;
    builder["skipBom"] = false;
    builder["stackLimit"] = 32;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nesting beyond the limit is the one fault that the reader throws instead of reporting.
    }
    return std::nullopt;
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    for (const auto& [name, value] : members) result[name] = value;
    return result;
}

Json::Value merged(Json::Value base, const Json::Value& more) {
    for (const std::string& name : more.getMemberNames()) base[name] = more[name];
    return base;
}

}  // namespace server
