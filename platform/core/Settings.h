#pragma once

#include <string>

/// What the host tells the game before it launches: hosts, registrations, the device's language.
namespace orbit::settings {

void set(const std::string& key, const std::string& value);
/// Empty when it was never set.
std::string get(const std::string& key);

/// The device's two-letter language code: the setting "language", or "en".
std::string language();

}  // namespace orbit::settings
