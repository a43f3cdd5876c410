/*
 * Builds the screens and returns them as plain Scene or Node pointers, so a caller can switch to
 * one without including its class; showing it is left to the caller.
 */
#include "template/Routes.h"

#include "dashboard/DailyCheckin.h"
#include "dashboard/DashboardMain.h"
#include "game/GameScene.h"
#include "login/NewLogin.h"
#include "login/StartScene.h"
#include "platform/scene/Scene.h"
#include "selectmusic/SelectMusicScene.h"

namespace orbit::routes {

Scene* makeTitleScene() { return make<CStartScene>(); }

Scene* makeLoginScene() { return make<CNewLogin>(); }

Scene* makeMusicSelectScene() { return make<CSelectMusicScene>(); }

Scene* makePlayScene(int totalNotes, const std::string& rivalNick) {
    auto* play = make<CGameScene>();
    // Without this check the setters below would be called on null.
    if (!play) return nullptr;
    play->setOtherUser(rivalNick);
    play->setTotalNote(totalNotes);
    return play;
}

Scene* makeDashboardScene() { return make<CDashboardMain>(); }

Node* makeDailyCheckin() { return make<CDailyCheckin>(); }

}  // namespace orbit::routes
