/*
 * Captures the screen to a file and shares it together with a localized text. The request keeps
 * title and difficulty in members, the capture's callback builds the text from them, and
 * NativeShare then picks between the activity's method and the share plug-in. State reports arrive
 * separately through onShareState, which logs them and, on success, also shows a message box.
 */
#include "game/result/ShareTwitter.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/social/Activity.h"
#include "platform/ui/MessageBox.h"
#include "repository/InfoRepository.h"

namespace orbit {
namespace {

constexpr int kTweetText = 287;

}  // namespace

bool CShareTwitter::init() {
    social::Share::get().setListener(this);
    return true;
}

void CShareTwitter::shareTwitter(const std::string& title, const std::string& difficulty) {
    // Kept in members because the text is put together later, in afterCaptureScreen, which
    // receives just the result and the file name.
    m_title = title;
    m_difficulty = difficulty;
    Director::get().captureScreen(
        files::writablePath() + "screenshot.png",
        guard([this](bool succeeded, const std::string& file) { afterCaptureScreen(succeeded, file); }));
}

void CShareTwitter::afterCaptureScreen(bool succeeded, const std::string& file) {
    if (!succeeded) return;
    traceLine("SharePlugin capture screen success: %s", file.c_str());
    m_capturePath = file;
    NativeShare::shareTwitter(repository().getLanguageID(kTweetText, m_title, m_difficulty), m_capturePath);
    // Runs as soon as the share call returns, without waiting for onShareState. A failed capture
    // has already left the method, so the handler is not called then.
    if (m_handler) m_handler();
}

void CShareTwitter::onShareState(const social::ShareResponse& response) {
    using enum social::ShareState;
    switch (response.state) {
        case None: return traceLine("SharePlugin::onShareState none");
        case Unknown: return traceLine("SharePlugin::onShareState unkonw");
        case Begin: return traceLine("SharePlugin::onShareState begin");
        case Success: traceLine("SharePlugin::onShareState success"); return showMessageBox("success", "Share");
        case Fail: return logLine("SharePlugin::onShareState fail, error:%s", response.error.c_str());
        case Cancelled: return traceLine("SharePlugin::onShareState cancelled");
        case PanelShown: return traceLine("SharePlugin::onShareState show pancel %d", response.platform);
        case PanelChosen: return traceLine("SharePlugin::onShareState show pancel selected %d", response.platform);
        case PanelCancelled: return traceLine("SharePlugin::onShareState show pancel cancelled %d", response.platform);
    }
    traceLine("SharePlugin::onShareState");
}

void NativeShare::shareTwitter(const std::string& text, const std::string& imagePath) {
    social::Activity* activity = social::Activity::current();
    if (!activity) return social::Share::get().share(text, imagePath);

    // Looked up by name at run time, so the Java method must keep exactly this name. If it is not
    // found, the failure is logged and nothing is shared.
    const social::Activity::Method share = activity->findMethod("shareTwitter");
    if (!share) return logLine("트위터 공유 실패!");
    traceLine("트위터 공유!");
    share(text, imagePath);
    traceLine("공유 완료!");
}

}  // namespace orbit
