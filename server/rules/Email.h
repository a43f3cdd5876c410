#pragma once

#include <string_view>

namespace server {

/// The game's own test of an address: an '@' after the first letter, then a '.' later on that is not the last letter.
bool isValidEmail(std::string_view address);

}  // namespace server
