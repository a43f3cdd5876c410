#pragma once

#include <string>
#include <utility>

namespace orbit {

/// A path, and the parts it splits into.
class CFilename {
public:
    explicit CFilename(std::string path) : m_path(std::move(path)) {}

    /// What follows the last dot of the last component; a dot that begins the path starts no extension.
    CFilename GetExtension() const;
    CFilename NoExtension() const;
    /// Alone among these, it also takes a backslash for a separator.
    CFilename NoPath() const;

    const std::string& text() const { return m_path; }

private:
    size_t extensionDot() const;

    std::string m_path;
};

}  // namespace orbit
