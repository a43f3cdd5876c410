#pragma once

/// File names that a server chose: song files, notice pictures, item pictures.

#include <optional>
#include <string>
#include <string_view>

namespace orbit {

/// True for a plain name that stays inside its folder and is none of the game's own files.
/// A screen treats a refused name as a failed download.
bool isSafeServerFileName(std::string_view name);

/// Where the file of that name lies in the writable folder; nothing for a refused name.
std::optional<std::string> downloadPath(std::string_view name);

/// The name that a download is kept under: what follows the address's last "/". It is not yet checked.
std::string fileNameOfUrl(std::string_view url);

}  // namespace orbit
