#include "platform/core/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <limits>

namespace orbit::json {

std::optional<Json::Value> parse(std::string_view text) {
    Json::Value value;
    try {
        if (Json::Reader().parse(text.data(), text.data() + text.size(), value, false)) return value;
    } catch (const Json::Exception&) {
        // The reader throws when a document is nested too deeply.
    }
    return std::nullopt;
}

std::string styled(const Json::Value& value) { return Json::StyledWriter().write(value); }

const Json::Value& member(const Json::Value& object, std::string_view key) {
    const Json::Value* found = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& array(const Json::Value& object, std::string_view key) {
    static const Json::Value kEmpty(Json::arrayValue);
    const Json::Value& value = member(object, key);
    return value.isArray() ? value : kEmpty;
}

bool has(const Json::Value& object, std::string_view key) { return !member(object, key).isNull(); }

int integer(const Json::Value& object, std::string_view key, int fallback) {
    const double value = number(object, key, fallback);
    const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : fallback;
}

double number(const Json::Value& object, std::string_view key, double fallback) {
    const Json::Value& value = member(object, key);
    if (!value.isDouble() && !value.isBool()) return fallback;
    return std::abs(value.asDouble()) <= std::numeric_limits<float>::max() ? value.asDouble() : fallback;
}

bool flag(const Json::Value& object, std::string_view key, bool fallback) { return number(object, key, fallback) != 0; }

std::string text(const Json::Value& object, std::string_view key, const std::string& fallback) {
    const Json::Value& value = member(object, key);
    return value.isString() ? value.asString() : fallback;
}

}  // namespace orbit::json
