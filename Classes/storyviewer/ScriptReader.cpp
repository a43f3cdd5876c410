/*
 * Cuts script text into keywords and arguments by moving one offset forward through it. On each
 * line keyword() comes first, then the calls that read its arguments up to the line's end, or the
 * next keyword starts in the wrong place. call() stacks the current text with its offset, and
 * keyword() takes it back when the nested text runs out.
 */
#include "storyviewer/ScriptReader.h"

#include <algorithm>
#include <locale>
#include <sstream>

namespace orbit {
namespace {

constexpr std::string_view kCommentMark = "//";
constexpr size_t kLineEndLength = 2;

/// Scripts write decimal points whatever the player's locale.
template <class Number>
Number toNumber(const std::string& argument) {
    std::istringstream stream(argument);
    stream.imbue(std::locale::classic());
    Number value = 0;
    // Empty, unreadable or overflowing text gives 0. What follows the number is ignored, so "12.5"
    // as an int reads as 12.
    return stream >> value ? value : 0;
}

}  // namespace

std::string ScriptReader::keyword() {
    std::string word;
    while (true) {
        DetectComment();
        advance(CopyArray(word, rest(), " \r"));
        // The advance below passes only the CR or the space. After a CR the LF is still unread,
        // and noArguments() takes it.
        m_keywordEndedLine = rest().starts_with('\r');
        advance(1);
        if (!word.empty() || m_callers.empty()) return word;
        m_script = std::move(m_callers.back());
        m_callers.pop_back();
    }
}

std::string ScriptReader::argument() {
    std::string word;
    // Only a space stops it, so on a line's last argument it would run into the next line.
    advance(CopyArray(word, rest(), ' ') + 1);
    return word;
}

std::string ScriptReader::lastArgument() {
    std::string words;
    advance(CopyArray(words, rest(), '\r') + kLineEndLength);
    return words;
}

void ScriptReader::skipArguments() {
    if (m_keywordEndedLine) {
        noArguments();
    } else {
        // After a keyword that ended its line, this would start at the unread LF and swallow the
        // next line.
        lastArgument();
    }
}

bool ScriptReader::call(std::string text) {
    if (m_callers.size() >= kMaxDepth) return false;
    m_callers.push_back(std::move(m_script));
    m_script = {std::move(text)};
    return true;
}

size_t ScriptReader::CopyArray(std::string& destination, std::string_view source, std::string_view stops) {
    const auto stop = std::ranges::find_if(source, [stops](char byte) { return CheckExist(byte, stops); });
    destination.assign(source.begin(), stop);
    return destination.size();
}

size_t ScriptReader::CopyArray(std::string& destination, std::string_view source, char stop) {
    return CopyArray(destination, source, std::string_view(&stop, 1));
}

// The clamp lets callers pass npos, or count a line end that the text lacks.
void ScriptReader::advance(size_t bytes) { m_script.position += std::min(bytes, rest().size()); }

void ScriptReader::DetectComment() {
    if (!rest().starts_with(kCommentMark)) return;
    advance(kCommentMark.size());
    DetectLineEnding();
}

void ScriptReader::DetectLineEnding() {
    advance(rest().find_first_of("\r\n"));
    advance(rest().starts_with('\r') ? kLineEndLength : 1);
}

float toFloat(const std::string& argument) { return toNumber<float>(argument); }

int toInteger(const std::string& argument) { return toNumber<int>(argument); }

}  // namespace orbit
