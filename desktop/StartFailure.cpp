#include "desktop/StartFailure.h"

#include <cctype>
#include <filesystem>

#include "desktop/Setup.h"
#include "desktop/Words.h"
#include "foundation/Screen.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/host/Display.h"
#include "platform/host/WindowHost.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/MessageBox.h"

namespace orbit::desktop {
namespace {

/// A sky with the message box over it. The window closes with the box.
class FailureNotice final : public Application {
public:
    explicit FailureNotice(std::string sentence) : m_sentence(std::move(sentence)) {}

    bool launch() override {
        Director& director = Director::get();
        director.setWindow({"ORBITUNE", kScreenSize});
        director.setDesignSize(kScreenSize);
        director.setFrameInterval(1.f / 60);
        files::setRoot(installation());
        files::addSearchPath("res");

        auto* scene = make<Scene>();
        if (Node* sky = scene->addChild(make<Sprite>("ui/sky.png"))) sky->setPosition(kScreenCentre);
        scene->schedule("closed", 0, [](float) {
            if (!Director::get().overlay().findChild("MessageBox")) Director::get().end();
        });
        director.replaceScene(scene);
        showMessageBox(m_sentence, settings::inLanguage(words::kCannotStart));
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}
    SurfaceAttributes surfaceAttributes() const override { return {.red = 8, .green = 8, .blue = 8, .alpha = 8}; }

private:
    std::string m_sentence;
};

}  // namespace

std::string asSentence(std::string reason) {
    if (reason.empty()) return reason;
    reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
    if (!reason.ends_with('.')) reason += '.';
    return reason;
}

void tellStartFailure(const std::string& reason) {
    const std::string sentence = asSentence(reason);
    // The system's box draws with the display's own fonts, and a display may have none of them.
    if (showAlert(settings::inLanguage(words::kCannotStart), sentence)) return;
    FailureNotice notice(sentence);
    if (!WindowHost(notice, {}).run()) logLine("cannot show why the game cannot start");
}

}  // namespace orbit::desktop
