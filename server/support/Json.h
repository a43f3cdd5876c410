#pragma once

#include <json/json.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace server {

/// The value of `text` when it is one strict JSON text in well-formed UTF-8 that names no member twice in an object.
std::optional<Json::Value> parseJson(std::string_view text);
std::string writeJson(const Json::Value& value);

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {});

/// `base` with the members of `more` added or replaced.
Json::Value merged(Json::Value base, const Json::Value& more);

}  // namespace server
