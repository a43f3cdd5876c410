#pragma once

#include <string>

namespace orbit {

class Node;

inline constexpr int kShortestNickname = 2, kLongestNickname = 8;

enum NicknameVerdict { kNicknameForbidden = 0, kNicknameValid = 1, kNicknameTooShort = 2, kNicknameTooLong = 3 };

/// Length first, then the characters: digits, ASCII letters, Hangul, kana and ideographs.
NicknameVerdict checkNickname(const std::string& name, int shortest = kShortestNickname,
                              int longest = kLongestNickname);

// A popup that asks for a nickname holds the rules in "warn_node", and the errors in "error_node" and "error_word".

void setNicknameCaptions(Node* popup);
/// Hides the rules, and shows what is wrong if anything is.
void showNicknameVerdict(Node* popup, NicknameVerdict verdict);
void showNicknameTaken(Node* popup);

}  // namespace orbit
