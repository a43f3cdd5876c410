#pragma once

#include <string_view>

namespace server {

/// Two to eight digits, ASCII letters, Hangul syllables, kana or CJK ideographs, in well-formed UTF-8.
bool isValidNickname(std::string_view name);

}  // namespace server
