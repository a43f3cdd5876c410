/*
 * Makes a uniquely named folder under the system's temporary path and removes it, with all that is
 * in it, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace orbit::test {

/// An empty folder that goes away with this object.
class TempFolder {
public:
    TempFolder() : m_path((std::filesystem::temp_directory_path() / "orbitune-XXXXXX").string()) {
        // mkdtemp writes the chosen name over the X's in place, so m_path then holds the real
        // path.
        if (!::mkdtemp(m_path.data())) throw std::runtime_error("cannot make " + m_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code, remove_all reports a failed removal there rather than throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

}  // namespace orbit::test
