#pragma once

#include <string>

namespace orbit {

class Scene;

/// The ways between the screens. They lead to each other in a ring, so none includes another; the application
/// defines these. Each returns a new scene for Director::replaceScene, or null when it cannot be built.
namespace routes {

Scene* makeTitleScene();
Scene* makeLoginScene();
Scene* makeMusicSelectScene();
Scene* makeDashboardScene();

}  // namespace routes
}  // namespace orbit
