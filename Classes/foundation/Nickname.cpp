/*
 * Judges a nickname and shows the result in the popup that asked for it. checkNickname() only
 * returns a verdict; the two show functions turn a verdict or a taken name into visible nodes.
 * Both set "error_node" and "error_word" each time, so an error from an earlier try does not stay
 * on screen.
 */
#include "foundation/Nickname.h"

#include "foundation/Screen.h"
#include "foundation/UTF8Check.h"

namespace orbit {
namespace {

/// Every allowed character outside ASCII has three bytes, so any other is counted as if it had.
int letterCount(const std::string& name) {
    constexpr size_t kWideLetter = 3;
    constexpr unsigned char kFirstWideByte = 0x80;
    int count = 0;
    for (size_t i = 0; i < name.size(); ++count) {
        // Two ASCII letters and one Hangul syllable are 1 + 1 + 3 bytes, so they count as 3. A
        // sequence cut short at the end steps past the size and still ends the loop.
        i += static_cast<unsigned char>(name[i]) < kFirstWideByte ? 1 : kWideLetter;
    }
    return count;
}

/// The empty name shows none.
void showError(Node* popup, std::string_view name) {
    setVisible(popup, "warn_node", false);
    setVisible(popup, "error_node", !name.empty());
    showOnly(nodeAt(popup, "error_node"), {"error_used", "error_maximum", "error_minimum"}, name);
}

}  // namespace

NicknameVerdict checkNickname(const std::string& name, int shortest, int longest) {
    using namespace UTF8Check;
    const int count = letterCount(name);
    if (count > longest) return kNicknameTooLong;
    if (count < shortest) return kNicknameTooShort;
    // Reached only with a fitting length, so a name that is both too long and forbidden is
    // reported as too long.
    const bool allowed = UTF8Check::UTF8Check(name, {kDigit, kLetter, kHangul, kKana, kIdeograph});
    return allowed ? kNicknameValid : kNicknameForbidden;
}

void setNicknameCaptions(Node* popup) {
    setCaptions(popup, {{"warn_node/warn_character", 31},
                        {"warn_node/warn_letters", 32},
                        {"error_node/error_used", 33},
                        {"error_node/error_maximum", 34},
                        {"error_node/error_minimum", 35},
                        {"error_word/error_cannot", 36}});
}

void showNicknameVerdict(Node* popup, NicknameVerdict verdict) {
    // Valid and forbidden names both give the empty name here; the forbidden one has its message
    // in "error_word" instead.
    showError(popup, verdict == kNicknameTooShort  ? "error_minimum"
                     : verdict == kNicknameTooLong ? "error_maximum"
                                                   : "");
    setVisible(popup, "error_word", verdict == kNicknameForbidden);
}

void showNicknameTaken(Node* popup) {
    showError(popup, "error_used");
    setVisible(popup, "error_word", false);
}

}  // namespace orbit
