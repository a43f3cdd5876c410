/*
 * Runs the frame cycle: step() drains main-thread work and advances time, draw() lists the scene
 * and then the overlay, and endFrame() releases held nodes before it swaps scenes. replaceScene()
 * only stores its request, so the running scene lives until the frame is over.
 */
#include "platform/scene/Director.h"

#include "platform/core/Files.h"
#include "platform/core/MainThread.h"
#include "platform/render/DrawList.h"

namespace orbit {

Director& Director::get() {
    static auto* const instance = new Director;
    return *instance;
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    // The caller may be a member of the scene that is overtaken.
    if (m_nextScene) holdUntilFrameEnd(*m_nextScene);
    m_nextScene = scene;
}

Node& Director::overlay() {
    if (!m_overlay) {
        m_overlay = make<Node>();
        m_overlay->enter();
    }
    return *m_overlay;
}

void Director::captureScreen(const std::string& file, CaptureDone done) {
    m_captures.push_back({file.starts_with('/') ? file : files::writablePath() + file, std::move(done)});
}

void Director::step(float dt) {
    // With no scene running there is nothing to wait for, so a waiting scene enters here and is
    // drawn in this same frame.
    if (!m_scene) changeScene();
    mainThread::drain();
    m_scheduler.advance(dt);
    m_scheduler.startNewActions();
}

void Director::draw(DrawList& list, float pixelsPerPoint) {
    m_pixelsPerPoint = pixelsPerPoint;
    list.begin(m_designSize, pixelsPerPoint);
    if (m_scene) m_scene->render(list, {});
    overlay().render(list, {});
}

void Director::serveCaptures(const std::function<std::optional<Image>()>& grab) {
    if (m_captures.empty()) return;
    const std::optional<Image> frame = grab();
    // The list is emptied before the first callback runs, so a callback that asks for another
    // capture queues it for a later call and leaves this loop's vector alone.
    for (const auto& [path, done] : std::exchange(m_captures, {})) {
        const bool saved = frame && frame->savePng(path);
        if (done) done(saved, path);
    }
}

void Director::endFrame() {
    releaseFrameHolds();
    changeScene();
}

void Director::changeScene() {
    if (!m_nextScene) return;
    Ref<Scene> next = std::move(m_nextScene);
    dropScene();
    m_scene = std::move(next);
    m_scene->enter();
    m_scheduler.startNewActions();
    textures::dropUnused();
}

void Director::dropScene() {
    if (!m_scene) return;
    m_scene->exit();
    // Comes after exit(), so tasks that an onExit() handler adds within the scene are stopped too.
    m_scene->stopSubtree();
    m_scene = nullptr;
    releaseFrameHolds();
}

void Director::shutDown() {
    dropScene();
    m_nextScene = nullptr;
    releaseFrameHolds();
}

}  // namespace orbit
