#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orbit::desktop {

struct Options {
    /// HOST:PORT; empty embeds a server.
    std::string server;
    std::string dataFolder;
    std::string language = "en";
    /// By name; these win over the environment and the defaults.
    std::map<std::string, std::string> settings;

    /// For the embedded server: other content than the baked one, and repeatable rolls.
    std::string contentFolder;
    std::optional<uint32_t> seed;
};

/// A switch that only one program has.
struct Switch {
    const char* name;
    const char* help;
    bool& value;
};

/// What the command line and the locale ask for. Ends the process after --help or a mistake.
Options parseOptions(int argc, char** argv, const char* description, const std::vector<Switch>& switches);

/// "ko" for "ko_KR.UTF-8"; "en" for a locale that names no language.
std::string languageOfLocale(const std::string& locale);

}  // namespace orbit::desktop
