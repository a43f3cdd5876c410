#pragma once

#include <string>
#include <string_view>

namespace orbit::utf8 {

/// A byte that belongs to no well-formed sequence gives U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view letters);

}  // namespace orbit::utf8
