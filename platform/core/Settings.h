#pragma once

#include <string>

/// What the host tells the game before it launches: hosts, registrations, the device's language.
namespace orbit::settings {

void set(const std::string& key, const std::string& value);
/// Empty when it was never set.
std::string get(const std::string& key);

/// The device's two-letter language code: the setting "language", or "en".
std::string language();

/// One text, or file, for each language that the game speaks.
struct Words {
    const char* en;
    const char* ko;
    const char* ja;
};

/// Those of language(), or the English ones for a language that the game does not speak.
const char* inLanguage(const Words& words);

}  // namespace orbit::settings
