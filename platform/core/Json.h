#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

/// Reading JSON that came from outside. Nothing here throws: a member of the wrong type reads as missing.
namespace orbit::json {

/// Comments are allowed.
std::optional<Json::Value> parse(std::string_view text);
/// The indented form, ending in a line break.
std::string styled(const Json::Value& value);

/// Null unless `object` is an object that has the member.
const Json::Value& member(const Json::Value& object, std::string_view key);
/// The member if it is an array, else an empty array.
const Json::Value& array(const Json::Value& object, std::string_view key);
/// Present and not null.
bool has(const Json::Value& object, std::string_view key);

/// Numbers and booleans convert to each other; a number out of range reads as missing.
int integer(const Json::Value& object, std::string_view key, int fallback = 0);
double number(const Json::Value& object, std::string_view key, double fallback = 0);
bool flag(const Json::Value& object, std::string_view key, bool fallback = false);
std::string text(const Json::Value& object, std::string_view key, const std::string& fallback = {});

}  // namespace orbit::json
