#pragma once

#include "platform/core/Files.h"
#include "platform/core/Json.h"

namespace orbit {

/// Null for a missing or malformed file, so that every member reads as missing.
inline Json::Value readJsonFile(const std::string& name) {
    return json::parse(files::read(name).value_or("")).value_or(Json::Value());
}

}  // namespace orbit
