#pragma once

#include <string>

namespace orbit {

class Node;
class Scene;

/// The ways between the screens. They lead to each other in a ring, so none includes another; the application
/// defines these. Each returns a new scene for Director::replaceScene, or null when it cannot be built.
namespace routes {

Scene* makeTitleScene();
Scene* makeLoginScene();
Scene* makeMusicSelectScene();
/// Plays the chart chosen in CGameData; against a rival when there is a nickname.
Scene* makePlayScene(int totalNotes, const std::string& rivalNick);
Scene* makeDashboardScene();

/// The dashboard's check-in popup, for another screen to add.
Node* makeDailyCheckin();

}  // namespace routes
}  // namespace orbit
