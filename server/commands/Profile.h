#pragma once

#include "server/commands/Call.h"

namespace server {

inline constexpr const char* kServices[] = {"facebook", "twitter", "apple", "google"};

/// Opens a session for the player and returns all that the game wants to know at a sign-in.
Json::Value signIn(Call& call, const Player& player);

}  // namespace server
