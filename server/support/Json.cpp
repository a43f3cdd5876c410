#include "server/support/Json.h"

#include <memory>

namespace server {

std::optional<Json::Value> parseJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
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
