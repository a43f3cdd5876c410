#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

namespace orbit {

struct Image;

/// Runs the scenes. The game tells it what to show; a host feeds it time and draws what it lists.
class Director {
public:
    struct Window {
        std::string title;
        Size size;
    };

    using CaptureDone = std::function<void(bool succeeded, const std::string& path)>;

    static Director& get();

    // --- For the game

    /// The window that the host opens once the launch is over.
    const std::optional<Window>& window() const { return m_window; }
    void setWindow(Window window) { m_window = std::move(window); }
    /// The area that scenes draw in, shown whole in any window.
    Size designSize() const { return m_designSize; }
    void setDesignSize(Size size) { m_designSize = size; }
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }

    Scene* runningScene() const { return m_scene; }
    /// Takes effect between frames; the last call wins, and null is ignored.
    void replaceScene(Scene* scene);
    /// Whether a replacement is waiting for the frame's end.
    bool isChangingScene() const { return m_nextScene != nullptr; }
    /// Drawn above the scene, asked first for touches, and never replaced.
    Node& overlay();

    /// While the animation is stopped no frame runs and no frame time passes.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    /// Ends the application after this frame.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    /// Saves the next frame as a PNG; a bare name goes to the writable folder.
    void captureScreen(const std::string& file, CaptureDone done);

    // --- For the host. A frame is: input, step(), draw(), endFrame().

    void step(float dt);
    void draw(DrawList& list, float pixelsPerPoint);
    /// Answers the waiting captures, if there are any, with the picture that `grab` takes.
    void serveCaptures(const std::function<std::optional<Image>()>& grab);
    void endFrame();
    /// The running scene leaves and is destroyed.
    void shutDown();

    /// Pixels per point of the latest frame drawn.
    float pixelsPerPoint() const { return m_pixelsPerPoint; }
    Scheduler& scheduler() { return m_scheduler; }

private:
    struct Capture {
        std::string path;
        CaptureDone done;
    };

    Director() = default;
    void changeScene();
    void dropScene();

    Scheduler m_scheduler;
    Ref<Scene> m_scene, m_nextScene;
    Ref<Node> m_overlay;
    std::vector<Capture> m_captures;
    std::optional<Window> m_window;
    Size m_designSize{1136, 640};
    float m_frameInterval = 1.f / 60;
    float m_pixelsPerPoint = 1;
    bool m_animating = true, m_ending = false;
};

}  // namespace orbit
