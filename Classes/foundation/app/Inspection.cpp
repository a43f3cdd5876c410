/*
 * Opens single screens and reads the play clock on behalf of a tool, outside the normal flow of
 * the game. openScreen() looks a name up in a table of functions, each of which builds a screen
 * and places it over the running scene, in a bare scene of its own or in the real scene it belongs
 * to. playClock() leaves the table aside and asks the running scene itself.
 */
#include "foundation/app/Inspection.h"

#include <map>

#include "audio/OggLoader.h"
#include "avatar/prototype/Gatcha.h"
#include "dashboard/DailyCheckin.h"
#include "dashboard/DashboardMain.h"
#include "foundation/LightEffect.h"
#include "foundation/Screen.h"
#include "game/FieldLayers.h"
#include "game/GameLayer.h"
#include "game/GameScene.h"
#include "login/StartScene.h"
#include "platform/core/Settings.h"
#include "platform/scene/Director.h"
#include "repository/InfoRepository.h"
#include "repository/ServerFiles.h"
#include "selectmusic/prototype/BattleMatchLayer.h"
#include "selectmusic/prototype/BattleMatchScene.h"

namespace orbit::inspection {
namespace {

constexpr int kDownloadingText = 3101;
constexpr int kDownloadedText = 3102;

/// Shows a node over the running scene.
[[maybe_unused]] void showOver(Node* node, const std::string& name, Vec2 position = {}) {
    constexpr int kAboveTheScreen = 5000;
    // The running scene is used without a check because openScreen() has made sure that there is
    // one.
    if (!Director::get().runningScene()->addChild(node, kAboveTheScreen, name)) return;
    node->setPosition(position);
}

/// Shows a node in a scene of its own.
void showAlone(Node* node, const std::string& name) {
    auto* scene = make<Scene>();
    // None of the names passed here appears in the application's pause and resume table, so a
    // scene made this way gets neither call.
    scene->setName(name);
    scene->addChild(node, 0, name);
    Director::get().replaceScene(scene);
}

void showLightEffect() {
    const std::string picture = "avatar_res/avatar_0000000000.png";
    Node* sky = make<Node>();
    sky->setPosition(kScreenCentre);
    sky->addChild(make<Sprite>("ui/sky.png"));
    // The picture is laid down twice: a darkened copy first, then the light effect on top of it,
    // so the lit part stands out.
    if (Node* unlit = sky->addChild(make<Sprite>(picture))) unlit->setColor({70, 80, 110});
    sky->addChild(make<CLightEffect>(picture))->runEffect(400, 0.5f);
    showAlone(sky, "CLightEffect");
}

/// It fetches the first song of the list, so someone has to be signed in.
void showOggLoader() {
    Node* screen = loadLayout("ogg_loader.csb");
    if (!screen) return;
    const std::vector<sSongInfo> songs = repository().GetSongList();
    const std::string file = songs.empty() ? "" : songs.front().file;
    // Set before loading starts; set afterwards, it could overwrite the finished text if the
    // loader reported at once.
    setCaptions(screen, {{"status", kDownloadingText}});
    // The callback keeps a bare pointer to the screen. The loader is a child of that screen, and
    // must not call back once the screen is gone.
    const auto done = [screen](COggLoader*) { setCaptions(screen, {{"status", kDownloadedText}}); };
    screen->addChild(make<COggLoader>(screen->find<LoadingBar>("bar"), done), 0, "OggLoader")
        ->startLoading(settings::get("musicDownloadBaseUrl") + file, downloadPath(file).value_or(""), file);
    showAlone(screen, "COggLoader");
}

CStartScene& newTitle() {
    auto* title = make<CStartScene>();
    Director::get().replaceScene(title);
    return *title;
}

void showBeatEffect() {
    constexpr float kSongSeconds = 10, kLaneOffset = -1.5f;
    auto* effect = make<CBeatEffect>();
    if (!effect) return;
    // The negative order puts the background behind the effect's other children.
    effect->addChild(make<CGameBackgroundLayer>(), -1);
    effect->setChartInfo({}, kSongSeconds, kLaneOffset);
    effect->Start();
    showAlone(effect, "CBeatEffect");
}

/// It is a board, and so gets a dashboard of its own to stand in.
void showGeneratorPrototype(bool withRollLayer) {
    auto* dashboard = make<CDashboardMain>();
    auto* board = make<CGatcha>();
    if (!dashboard || !board) return;
    dashboard->ShowAll(false);
    dashboard->allCheckOut();
    dashboard->findDescendant("show_node")->addChild(board, 0, "CGatcha");
    // Runs the button's handler directly, with no sender, and only after the board has been
    // attached to the dashboard.
    if (withRollLayer) board->buttonPurcharge(nullptr);
    Director::get().replaceScene(dashboard);
}

// Lambdas without captures turn into plain function pointers, so an entry that needs an argument
// wraps the call, as the two for showGeneratorPrototype() do.
const std::map<std::string, void (*)()> kScreens{
    // Shared widgets
    {"CCommonLayer", [] { showAlone(make<CCommonLayer>(), "CCommonLayer"); }},
    {"CLightEffect", showLightEffect},
    {"COggLoader", showOggLoader},

    // Title
    {"LoginLayer", [] { newTitle().showSignInForm(); }},
    {"SignUpLayer", [] { newTitle().showSignUpForm(); }},

    // Music selection
    {"CBattleMatchScene", [] { Director::get().replaceScene(make<CBattleMatchScene>()); }},
    {"CBattleMatchLayer", [] { showAlone(make<CBattleMatchLayer>(), "CBattleMatchLayer"); }},

    // The play
    {"CBeatEffect", showBeatEffect},
    {"CGameBackgroundLayer", [] { showAlone(make<CGameBackgroundLayer>(), "CGameBackgroundLayer"); }},
    {"GameStaticAnimationLayer", [] { showAlone(make<GameStaticAnimationLayer>(), "GameStaticAnimationLayer"); }},

    // Dashboard
    {"CDailyCheckin", [] { showOver(make<CDailyCheckin>(), "DailyCheck"); }},

    // Avatars
    {"CGatcha", [] { showGeneratorPrototype(/*withRollLayer=*/false); }},
    {"CGatchaSelection", [] { showGeneratorPrototype(/*withRollLayer=*/true); }},
};

}  // namespace

bool openScreen(const std::string& name) {
    const auto screen = kScreens.find(name);
    // A running scene is required for every name, even where the screen will replace it. True
    // means that the entry was run, not that something appeared: showOggLoader(), for one, returns
    // quietly when its layout does not load.
    if (screen == kScreens.end() || !Director::get().runningScene()) return false;
    screen->second();
    return true;
}

std::optional<float> playClock() {
    // dynamic_cast turns null into null, so this also covers having no running scene. A play
    // without a note field has no clock to give either.
    const auto* play = dynamic_cast<CGameScene*>(Director::get().runningScene());
    if (!play || !play->noteField()) return std::nullopt;
    return play->noteField()->getNowTime();
}

}  // namespace orbit::inspection
