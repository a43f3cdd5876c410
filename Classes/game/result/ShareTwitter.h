#pragma once

#include "platform/scene/Scene.h"
#include "platform/social/Share.h"

namespace orbit {

/// Captures the screen and hands the picture to the device's own sharing.
class CShareTwitter : public Layer, public social::ShareListener {
public:
    bool init() override;

    /// Called once the picture has been handed over.
    void SetHandler(void (*handler)()) { m_handler = handler; }
    void shareTwitter(const std::string& title, const std::string& difficulty);
    void afterCaptureScreen(bool succeeded, const std::string& file);
    void onShareState(const social::ShareResponse& response) override;

private:
    std::string m_capturePath;
    std::string m_title;
    std::string m_difficulty;
    void (*m_handler)() = nullptr;
};

namespace NativeShare {

/// Calls the Java activity's "shareTwitter" or, on the desktop, the share plug-in.
void shareTwitter(const std::string& text, const std::string& imagePath);

}  // namespace NativeShare
}  // namespace orbit
