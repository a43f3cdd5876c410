#pragma once

#include <optional>

#include "server/rules/Score.h"
#include "server/store/Player.h"

namespace server {

class Database;

enum class Mode { Single, Battle };

/// What a play brought.
struct Rewards {
    int form = 0;
    int experience = 0;
    /// Nobody had played the chart all perfect before.
    bool firstClear = false;
    /// The card, as yet without experience, that took the place of a starter card which this play filled.
    std::optional<Card> newCard;
};

/// Enters a play into the history and the player's statistics, and pays its rewards.
Rewards recordPlay(Game& game, Player player, const Chart& chart, const Score& score, Mode mode);

/// The members that "GameEnd" and "MatingEnd" both report of a play.
Json::Value describePlay(Database& db, int player, const Chart& chart, const Score& score, const Rewards& rewards);

/// The new card as those two replies spell it; null when there is none.
Json::Value describeNewCard(const Content& content, const Rewards& rewards);

/// Each player's highest-scoring play of the chart with its "rank", best first; of one mode, or of both.
Json::Value ranking(Database& db, const Chart& chart, std::optional<Mode> mode = {});

/// The player's row of a ranking; null when there is none.
Json::Value rowOf(const Json::Value& ranking, int player);

/// "first_exc" and "first_exc_exp": name and rank points of whoever first played the chart all perfect, or null.
Json::Value firstClear(Database& db, const Chart& chart);

int playCount(Database& db, const Chart& chart);

}  // namespace server
