/*
 * Shares a picture by showing a message box with its text and path, and reports each stage to the
 * listener. Begin comes first, then either Fail or PanelShown; no later stage follows.
 */
#include "platform/social/Share.h"

#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/ui/MessageBox.h"

namespace orbit::social {
namespace {

constexpr settings::Words kSaved{"Screenshot saved", "스크린샷을 저장했습니다", "スクリーンショットを保存しました"};

}  // namespace

ShareListener::~ShareListener() {
    if (Share::get().listener() == this) Share::get().setListener(nullptr);
}

Share& Share::get() {
    // Never destroyed, so a listener that dies during shutdown can still reach it.
    static Share& instance = *new Share;
    return instance;
}

void Share::share(const std::string& text, const std::string& imagePath) {
    report({ShareState::Begin});
    if (!showSavedPicture(text, imagePath)) return report({ShareState::Fail, "no picture"});
    report({ShareState::PanelShown});
}

void Share::report(const ShareResponse& response) {
    if (m_listener) m_listener->onShareState(response);
}

bool showSavedPicture(const std::string& text, const std::string& imagePath) {
    // An empty path is refused before the file system is asked.
    if (imagePath.empty() || !files::exists(imagePath)) return false;
    showMessageBox(text + "\n" + imagePath, settings::inLanguage(kSaved));
    return true;
}

}  // namespace orbit::social
