#pragma once

#include <random>
#include <string>
#include <utility>

#include "server/Server.h"
#include "server/battle/Lobby.h"
#include "server/store/Content.h"
#include "server/store/Database.h"
#include "server/store/Schema.h"

namespace server {

/// Everything that the server knows. Only one thread at a time sees it.
struct Game {
    explicit Game(const Options& settings)
        : options(settings),
          content(options.contentFolder),
          db(options.dataFolder / kDatabaseFile),
          random(options.seed.value_or(std::random_device{}())),
          lobby(*this) {
        createTables(db);
    }

    bool chance(int percent) { return std::uniform_int_distribution(0, 99)(random) < percent; }

    const Options options;
    const Content content;
    Database db;
    std::mt19937 random;
    Lobby lobby;
    /// The sealing key that "Device" last handed out, and its public half, which takes long to make.
    std::pair<std::string, std::string> publicKey;
};

}  // namespace server
