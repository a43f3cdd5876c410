#pragma once

#include <string>

namespace orbit::social {

enum class ShareState { None, Unknown, Begin, Success, Fail, Cancelled, PanelShown, PanelChosen, PanelCancelled };

struct ShareResponse {
    ShareState state = ShareState::None;
    std::string error;
    int platform = 0;
};

/// Called on the main thread.
class ShareListener {
public:
    /// Leaves the plug-in's slot, if it still holds it.
    virtual ~ShareListener();

    virtual void onShareState(const ShareResponse& response) = 0;
};

/// The share plug-in. A desktop has no share sheet, so its panel tells the player where the picture is.
class Share {
public:
    static Share& get();

    void setListener(ShareListener* listener) { m_listener = listener; }
    ShareListener* listener() const { return m_listener; }

    void share(const std::string& text, const std::string& imagePath);

private:
    Share() = default;

    void report(const ShareResponse& response);

    ShareListener* m_listener = nullptr;
};

/// A message box with the words to post and the picture's path; false, and no box, when there is no such file.
bool showSavedPicture(const std::string& text, const std::string& imagePath);

}  // namespace orbit::social
