#pragma once

#include "server/commands/Call.h"

namespace server {

inline constexpr const char* kServices[] = {"facebook", "twitter", "apple", "google"};

/// The figures of the player's profile page that a play changes.
Json::Value career(Database& db, const Player& player);

/// Opens a session for the player and returns all that the game wants to know at a sign-in.
Json::Value signIn(Call& call, const Player& player);

}  // namespace server
