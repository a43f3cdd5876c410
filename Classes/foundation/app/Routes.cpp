#include "template/Routes.h"

#include "login/NewLogin.h"
#include "login/StartScene.h"
#include "platform/scene/Scene.h"
#include "selectmusic/SelectMusicScene.h"

namespace orbit::routes {

Scene* makeTitleScene() { return make<CStartScene>(); }

Scene* makeLoginScene() { return make<CNewLogin>(); }

Scene* makeMusicSelectScene() { return make<CSelectMusicScene>(); }

Scene* makePlayScene(int, const std::string&) { return nullptr; }

Scene* makeDashboardScene() { return nullptr; }

Node* makeDailyCheckin() { return nullptr; }

}  // namespace orbit::routes
