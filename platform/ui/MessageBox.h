#pragma once

#include <string>
#include <vector>

namespace orbit {

struct Message {
    std::string text, title;

    bool operator==(const Message&) const = default;
};

/// A box above any scene, until its button or the back key closes it. The frame loop runs on behind it. A message
/// that is already up is not stacked a second time. The node is named "MessageBox", its button "OK".
void showMessageBox(const std::string& text, const std::string& title);

/// What the button of a message box says, in the language of the settings, as the game's own popups word it.
const char* okText();

/// Every message so far, repeats included.
const std::vector<Message>& shownMessages();

}  // namespace orbit
