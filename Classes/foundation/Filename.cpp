/*
 * Splits a path by searching its text alone; extensionDot() decides for both extension methods
 * whether a dot counts.
 */
#include "foundation/Filename.h"

namespace orbit {

size_t CFilename::extensionDot() const {
    // Searching for both characters at once rejects a dot in a folder name: in "a.b/c" the slash
    // comes last.
    const size_t last = m_path.find_last_of("./");
    return last != std::string::npos && m_path[last] == '.' ? last : std::string::npos;
}

CFilename CFilename::GetExtension() const {
    const size_t dot = extensionDot();
    return CFilename(dot == std::string::npos || dot == 0 ? "" : m_path.substr(dot + 1));
}

// Without an extension the count is npos, which keeps the whole path.
CFilename CFilename::NoExtension() const { return CFilename(m_path.substr(0, extensionDot())); }

CFilename CFilename::NoPath() const {
    const size_t separator = m_path.find_last_of("/\\");
    return separator == std::string::npos ? *this : CFilename(m_path.substr(separator + 1));
}

}  // namespace orbit
