#pragma once

#include <string>
#include <string_view>

namespace orbit::files {

/// A file that is written beside its target and takes its place only when whole. Unless committed, it is removed.
class Draft {
public:
    enum class Access { Everyone, OwnerOnly };

    explicit Draft(std::string target, Access access = Access::Everyone);
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft();

    /// False from the first thing that the disk refused.
    bool isSound() const { return m_sound; }
    bool append(std::string_view bytes);
    bool commit();

    /// Removes what a killed process has left in the folder. Nobody may be writing there.
    static void sweep(const std::string& folder);

    /// `listener` hears of each draft that the disk refuses, on the thread that wrote it.
    static void onRefusal(void (*listener)());

private:
    bool check(bool succeeded);

    std::string m_target;
    std::string m_path;  ///< empty while there is no file to remove
    int m_file = -1;
    bool m_sound = true;
};

}  // namespace orbit::files
