#pragma once

#include <string>
#include <vector>

/// Sorts the characters of a UTF-8 text into classes.
namespace orbit::UTF8Check {

enum CharacterClass { kControl, kSpace, kPunctuation, kDigit, kLetter, kHangul, kKana, kIdeograph, kOther };

/// The length in bytes that a lead byte announces; 0 for the end of a text.
int UTF8Size(unsigned char lead);

/// The class of the character in these bytes.
int UTF8Language(const char* character, int length);

/// Whether every character before the first zero byte is of an allowed class. One that is cut off is kOther.
bool UTF8Check(const std::string& text, const std::vector<int>& allowed);

}  // namespace orbit::UTF8Check
