#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbit {

/// A script's text and the offset of its next unread byte.
struct SCRIPTDATA {
    std::string text;
    size_t position = 0;
};

/// Scans a script, and the scripts nested in it, into keywords and arguments. No scan passes the end of the text.
///
/// A line is a keyword and its arguments, separated by single spaces and ended by CR LF. The last argument may hold
/// spaces. An empty keyword, as on a blank line, ends its script.
class ScriptReader {
public:
    /// A script that calls itself gets this far and no further.
    static constexpr size_t kMaxDepth = 4096;

    explicit ScriptReader(std::string text = {}) : m_script{std::move(text)} {}

    /// The next keyword, going back to the calling script where a nested one ends. Empty at the end of the outermost.
    std::string keyword();
    std::string argument();
    std::string lastArgument();
    /// Finishes the line of a keyword without arguments.
    void noArguments() { advance(1); }
    /// Finishes the line of a keyword whose arguments are unknown.
    void skipArguments();

    /// Goes on in `text`, and here again when that ends. False, and nothing changes, beyond kMaxDepth.
    bool call(std::string text);

    static bool CheckExist(char byte, std::string_view set) { return set.find(byte) != std::string_view::npos; }
    /// Copies `source` up to its first stop byte, or its end, and returns the number of bytes copied.
    static size_t CopyArray(std::string& destination, std::string_view source, std::string_view stops);
    static size_t CopyArray(std::string& destination, std::string_view source, char stop);

private:
    std::string_view rest() const { return std::string_view(m_script.text).substr(m_script.position); }
    void advance(size_t bytes);
    void DetectComment();
    void DetectLineEnding();

    SCRIPTDATA m_script;
    std::vector<SCRIPTDATA> m_callers;
    bool m_keywordEndedLine = false;
};

/// Text that does not begin with a number reads as 0.
float toFloat(const std::string& argument);
int toInteger(const std::string& argument);
inline bool toFlag(const std::string& argument) { return argument.starts_with('y'); }

}  // namespace orbit
