#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Draft.h"

/// Assets, found by name along the search paths, and the player's writable folder. Safe on any thread.
namespace orbit::files {

/// The folder that relative search paths start from. It is searched itself, first.
void setRoot(const std::string& folder);
void addSearchPath(const std::string& folder);

/// Creates the folder if need be; false when it cannot be written to.
bool setWritablePath(const std::string& folder);
/// Absolute, and ends in a slash.
std::string writablePath();

/// The full path of an asset, or the name itself when it is absolute; empty when there is no such file.
std::string find(const std::string& name);
bool exists(const std::string& name);
std::optional<std::string> read(const std::string& name);

/// Like find() and read(), for a file that ought to be there: a miss is logged once and shows in missingAssets().
std::string findAsset(const std::string& name);
std::optional<std::string> readAsset(const std::string& name);
std::vector<std::string> missingAssets();

/// How often a file has been looked for, to show that a stretch of code touches none.
size_t lookupCount();

using Access = Draft::Access;

/// Writes beside the file and renames, so that a crash leaves the old content or the new.
bool write(const std::string& path, std::string_view content, Access access = Access::Everyone);
bool remove(const std::string& path);

}  // namespace orbit::files
