/*
 * Fills an Options from the defaults, the environment and the command line, in that order, so that
 * the parser overwrites only what the player has given. The defaults must be in place before the
 * options are declared, since capture_default_str takes them into the help text.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

namespace orbit::desktop {
namespace {

/// The first of these variables that is set.
std::string environment(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // A variable that is set but empty counts as not set.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return {};
}

std::string defaultDataFolder() {
    const std::string dataHome = environment({"XDG_DATA_HOME"});
    return (dataHome.empty() ? environment({"HOME"}) + "/.local/share" : dataHome) + "/orbitune";
}

}  // namespace

Options parseOptions(int argc, char** argv, const char* description, const std::vector<Switch>& switches) {
    Options options;
    options.dataFolder = defaultDataFolder();
    options.language = languageOfLocale(environment({"LC_ALL", "LC_MESSAGES", "LANG"}));
    std::vector<std::pair<std::string, std::string>> settings;

    CLI::App app(description);
    app.add_option("--server", options.server, "Use this server instead of an embedded one")->type_name("HOST:PORT");
    app.add_option("--data", options.dataFolder, "The player's files")->type_name("DIR")->capture_default_str();
    app.add_option("--lang", options.language, "en, ko or ja")->type_name("CODE")->capture_default_str();
    app.add_option("--set", settings, "A host or a registration; see docs/architecture.md")->type_name("NAME VALUE");
    // The parser writes through the reference in the Switch, so the caller's bool has its value
    // once this function returns.
    for (const Switch& one : switches) app.add_flag(one.name, one.value, one.help);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 prints the help or the mistake here and chooses the exit code, which is 0 for the
        // help.
        std::exit(app.exit(error));
    }
    options.settings = {settings.begin(), settings.end()};
    return options;
}

// "C.UTF-8" is cut to "C", which is not two letters long, and so gives "en". Any two letters pass,
// even for a language the game does not list.
std::string languageOfLocale(const std::string& locale) {
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    return code.size() == 2 ? code : "en";
}

}  // namespace orbit::desktop
