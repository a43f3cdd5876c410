/*
 * Starts the game and carries it through leaving and regaining the screen. launch() sets up the
 * social services, the window, the search paths, the sounds and the repository, and ends by
 * handing the title scene to the director. Leaving the screen stops the animation and then finds
 * the running scene by its name in a table of pause and resume calls; coming back starts the
 * animation and takes the same path with the other call. A scene whose name is not in the table is
 * told nothing.
 */
#include "foundation/app/GameApplication.h"

#include <cstdlib>
#include <ctime>

#include "audio/PlatformAudio.h"
#include "dashboard/DashboardMain.h"
#include "foundation/GameOption.h"
#include "foundation/Screen.h"
#include "game/GameScene.h"
#include "game/result/ResultAllScene.h"
#include "gamedata/GameData.h"
#include "login/NewLogin.h"
#include "login/StartScene.h"
#include "platform/core/Files.h"
#include "platform/core/Settings.h"
#include "platform/scene/Director.h"
#include "platform/social/Facebook.h"
#include "platform/social/GameServices.h"
#include "repository/InfoRepository.h"
#include "selectmusic/SelectMusicScene.h"
#include "template/Routes.h"

namespace orbit {
namespace {

/// What a scene does when the game leaves the screen, and when it is back.
struct HandOver {
    std::string_view sceneName;
    std::function<void(Scene&)> pause, resume;
};

// Wraps two member functions of a concrete scene class as calls on a plain Scene, so that one
// table can hold them all. The cast is not checked at run time: the name may belong only to scenes
// that really are a Screen.
template <class Screen>
HandOver handOver(std::string_view sceneName, void (Screen::*pause)(), void (Screen::*resume)()) {
    return {sceneName, [=](Scene& scene) { (static_cast<Screen&>(scene).*pause)(); },
            [=](Scene& scene) { (static_cast<Screen&>(scene).*resume)(); }};
}

const std::vector<HandOver> kHandOvers{
    handOver("GameScene", &CGameScene::forcePause, &CGameScene::gameResume),
    handOver("MusicSelectScene", &CSelectMusicScene::myPause, &CSelectMusicScene::myResume),
    handOver("ResultScene", &CResultAllScene::myPause, &CResultAllScene::myResume),
    handOver("StartScene", &CStartScene::MusicPause, &CStartScene::MusicResume),
    handOver("DashBoard", &CDashboardMain::pauseMusic, &CDashboardMain::resumeMusic),
    handOver("NewLogin", &CNewLogin::pauseMusic, &CNewLogin::resumeMusic),
};

// The argument is a pointer to the member pause or resume, so one lookup serves both moments.
void tellRunningScene(std::function<void(Scene&)> HandOver::*moment) {
    Scene* scene = Director::get().runningScene();
    if (!scene) return;
    const auto entry = std::ranges::find(kHandOvers, scene->name(), &HandOver::sceneName);
    if (entry != kHandOvers.end()) (*entry.*moment)(*scene);
}

void preloadSounds(PlatformAudio& audio, PreloadedSounds& ids) {
    // Each pair holds a reference, so PreloadSource gets the address of the field in ids and not
    // of a copy in this local array.
    const std::pair<const char*, int&> sounds[] = {
        {"note_sound_1.ogg", ids.firstNoteHit},
        {"note_sound_1.ogg", ids.secondNoteHit},
        {"option_button.ogg", ids.pauseButton},
        {"result.ogg", ids.battleEnd},
        {"ready.ogg", ids.countIn},
        {"Voice/125.ogg", ids.countInVoice},
        {"Voice/112.ogg", ids.winVoice},
        {"Voice/113.ogg", ids.loseVoice},
        {"Voice/100.ogg", ids.fullComboVoice},
        {"progress_complete.ogg", ids.loadingComplete},
    };
    for (const auto& [file, id] : sounds) audio.PreloadSource(file, &id);
}

}  // namespace

CGameApplication& CGameApplication::instance() {
    // Never deleted, so no destructor runs while the process exits.
    static auto* const application = new CGameApplication;
    return *application;
}

SurfaceAttributes CGameApplication::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool CGameApplication::launch() {
    social::Facebook::get().init();
    social::GameServices::get().init();
    srand48(std::time(nullptr));

    Director& director = Director::get();
    // A window that is already there is kept.
    if (!director.window()) director.setWindow({"ORBITUNE", kScreenSize});
    CInfoRepository& store = repository();
    director.setDesignSize(kScreenSize);
    director.setFrameInterval(1.f / 60);
    files::addSearchPath("res/locale_" + settings::language());
    files::addSearchPath("res");

    PlatformAudio& audio = *PlatformAudio::GetPlatformAudio();
    audio.CreatePlatformAudio();
    new CGameData;  // It records itself as the one instance.
    preloadSounds(audio, CGameOption::getInstance()->preloaded);

    // Set before the title scene is made, so its construction can already rely on these values.
    store.SetLocation(settings::language());
    store.SetPackage("kr.vardo.ORBITUNE");
    store.SetVersion("103");
    store.SetOS("AndroidOS");

    director.replaceScene(routes::makeTitleScene());
    return true;
}

void CGameApplication::enterBackground() {
    Director::get().stopAnimation();
    tellRunningScene(&HandOver::pause);
}

void CGameApplication::enterForeground() {
    Director::get().startAnimation();
    tellRunningScene(&HandOver::resume);
}

}  // namespace orbit
