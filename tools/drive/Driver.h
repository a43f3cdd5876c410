#pragma once

#include <functional>
#include <string>

#include "desktop/Setup.h"
#include "platform/host/HeadlessHost.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"

namespace orbit {

/// The real game, headless, in the hands of a test, the benchmark or orbitune-drive. One for each process.
///
/// A path is node names joined by '/': the first is found anywhere on screen, each later one anywhere below the one
/// before. Of several matches a shown one wins, then the nearest.
class Driver {
public:
    explicit Driver(const desktop::Options& options, HeadlessHost::Clock clock = HeadlessHost::Clock::Virtual);

    HeadlessHost& host() { return m_host; }
    const desktop::Setup& setup() const { return m_setup; }

    void setFrameTime(float seconds) { m_frameTime = seconds; }
    /// Returns the time that passed.
    float frame();
    void run(float seconds);
    /// Runs frames until the condition holds; false when `seconds` pass first.
    bool runUntil(const std::function<bool()>& condition, float seconds = kPatience);
    /// Until the node is visible.
    bool await(const std::string& path, float seconds = kPatience);
    bool awaitScene(const std::string& name, float seconds = kPatience);

    std::string scene() const;
    template <class T = Node>
    T* node(const std::string& path) const {
        return dynamic_cast<T*>(find(path));
    }
    bool isShown(const std::string& path) const;

    /// Dispatches at once, and runs no frame.
    void touch(TouchEvent event, int id, Vec2 location) { input::touch(event, {{id, location}}); }
    /// A finger down for one frame, and one more frame after it.
    void tapAt(Vec2 location);
    /// At the node's centre; false when it is missing or hidden.
    bool tap(const std::string& path);
    void pressBack();
    /// Replaces the text of the field that has the keyboard; false when none has.
    bool type(const std::string& text);

    bool shot(const std::string& file, float pixelsPerPoint = 1);

private:
    static constexpr float kPatience = 30;

    Node* find(const std::string& path) const;

    desktop::Setup m_setup;
    HeadlessHost m_host;
    HeadlessHost::Clock m_clock;
    float m_frameTime = 1.f / 60;
};

}  // namespace orbit
