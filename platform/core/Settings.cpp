/*
 * Keeps string settings in one map for the whole program and derives the language from it on each
 * call, so a later set() takes effect at once.
 */
#include "platform/core/Settings.h"

#include <map>

namespace orbit::settings {
namespace {

std::map<std::string, std::string>& values() {
    static std::map<std::string, std::string> instance;
    return instance;
}

}  // namespace

void set(const std::string& key, const std::string& value) { values()[key] = value; }

std::string get(const std::string& key) {
    const auto found = values().find(key);
    return found == values().end() ? std::string() : found->second;
}

std::string language() {
    const std::string code = get("language");
    return code.empty() ? "en" : code;
}

// A stored "fr" matches neither test and gets the English words.
const char* inLanguage(const Words& words) {
    const std::string code = language();
    if (code == "ko") return words.ko;
    return code == "ja" ? words.ja : words.en;
}

}  // namespace orbit::settings
