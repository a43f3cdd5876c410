#pragma once

#include <string>

namespace orbit::desktop {

/// Makes a folder the game's writable one, and keeps other games out of it for as long as this lives: two would
/// overwrite each other's account and options. The player is told when a file cannot be saved later on.
class DataFolder {
public:
    /// Throws std::runtime_error with a sentence for the player when the folder is read-only, full or in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Tells the player that the disk has refused a write. Safe on any thread.
    static void tellOfRefusal();

private:
    int m_lock = -1;
};

}  // namespace orbit::desktop
