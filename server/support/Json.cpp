#include "server/support/Json.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <memory>

namespace server {
namespace {

/// Whether `text` is one JSON text as the standard has it, in well-formed UTF-8. The reader below cannot tell:
/// it skips comments between members whatever it is told, takes trailing commas and any bytes in a string.
bool isStrictJson(std::string_view text) {
    // The stream takes a zero byte for its end, so one would hide whatever follows it.
    if (text.find('\0') != text.npos) return false;
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::BaseReaderHandler<> ignored;
    // Iterative, so that deep nesting costs heap, not stack; the reader below bounds the depth.
    constexpr unsigned kFlags = rapidjson::kParseValidateEncodingFlag | rapidjson::kParseIterativeFlag;
    return !rapidjson::Reader().Parse<kFlags>(stream, ignored).IsError();
}

}  // namespace

std::optional<Json::Value> parseJson(std::string_view text) {
    if (!isStrictJson(text)) return std::nullopt;
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["allowComments"] = false;
    builder["skipBom"] = false;
    builder["rejectDupKeys"] = true;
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

std::string writeJson(const Json::Value& members, const WrittenMembers& written) {
    const std::string own = writeJson(members);
    if (written.empty()) return own;
    std::string text = "{";
    for (const auto& [name, value] : written) text += writeJson(name) + ":" + *value + ",";
    // What follows the brace of its own: "}" alone, or its members and then "}".
    const std::string_view rest = std::string_view(own).substr(1);
    if (rest == "}") text.pop_back();
    return text += rest;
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
