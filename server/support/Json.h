#pragma once

#include <json/json.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// The value of `text` when it is one strict JSON text in well-formed UTF-8 that names no member twice in an object.
std::optional<Json::Value> parseJson(std::string_view text);
std::string writeJson(const Json::Value& value);

/// Members whose values are JSON text already.
using WrittenMembers = std::vector<std::pair<std::string, std::shared_ptr<const std::string>>>;
/// The text of `members`, an object, with the written members put in as they stand, ahead of its own.
std::string writeJson(const Json::Value& members, const WrittenMembers& written);

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {});

/// `base` with the members of `more` added or replaced.
Json::Value merged(Json::Value base, const Json::Value& more);

}  // namespace server
