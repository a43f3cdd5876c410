/*
 * Steers the game by running frames and looking at the node tree between them. The waits are
 * runUntil with different conditions, and each check resolves its path through find again, so no
 * node pointer is kept across a frame.
 */
#include "tools/drive/Driver.h"

#include <csignal>

#include "foundation/app/GameApplication.h"
#include "platform/net/WebSocket.h"
#include "platform/scene/Director.h"

namespace orbit {
namespace {

constexpr int kTapFinger = 99;

/// Nearest first.
std::vector<Node*> namedBelow(std::vector<Node*> queue, std::string_view name) {
    // The search is breadth first, which gives the order. The queue grows while it is walked,
    // hence an index and not an iterator. The starting nodes themselves are not compared. One that
    // lies below another has its descendants listed twice, which find can bear, as it takes a
    // single match.
    std::vector<Node*> matches;
    for (size_t i = 0; i < queue.size(); ++i) {
        for (Node* child : queue[i]->children()) {
            queue.push_back(child);
            if (child->name() == name) matches.push_back(child);
        }
    }
    return matches;
}

}  // namespace

Driver::Driver(const desktop::Options& options, HeadlessHost::Clock clock)
    : m_setup(options), m_host(CGameApplication::instance(), clock), m_clock(clock) {
    // Writing to a closed socket or pipe would otherwise end the process; this way the write just
    // fails.
    std::signal(SIGPIPE, SIG_IGN);
}

float Driver::frame() {
    const float passed = m_host.frame(m_frameTime);
    if (m_clock == HeadlessHost::Clock::Virtual) {
        WebSocket::catchUpAll();
        m_host.settle();
    }
    return passed;
}

void Driver::run(float seconds) {
    runUntil([] { return false; }, seconds);
}

bool Driver::runUntil(const std::function<bool()>& condition, float seconds) {
    for (double left = seconds; !condition(); left -= frame()) {
        // Half a frame of slack rounds to whole frames: with steps of 1/60 s, 0.02 s runs one
        // frame and 0.03 s two. The condition is tested first, so one that already holds costs no
        // frame.
        if (left < m_frameTime / 2 || Director::get().isEnding()) return false;
    }
    return true;
}

bool Driver::await(const std::string& path, float seconds) {
    return runUntil([&] { return isShown(path); }, seconds);
}

bool Driver::awaitScene(const std::string& name, float seconds) {
    return runUntil([&] { return scene() == name; }, seconds);
}

std::string Driver::scene() const {
    const Scene* running = Director::get().runningScene();
    return running ? running->name() : std::string();
}

Node* Driver::find(const std::string& path) const {
    std::vector<Node*> matches{&Director::get().overlay()};
    if (Scene* running = Director::get().runningScene()) matches.push_back(running);
    // For "Menu/Play", of size 9, start is 0, then 5, then 10, which ends the loop.
    for (size_t start = 0, end = 0; start <= path.size(); start = end + 1) {
        end = std::min(path.find('/', start), path.size());
        matches = namedBelow(std::move(matches), std::string_view(path).substr(start, end - start));
    }
    const auto shown = std::ranges::find_if(matches, &Node::isShown);
    return shown != matches.end() ? *shown : matches.empty() ? nullptr : matches.front();
}

bool Driver::isShown(const std::string& path) const {
    const Node* found = find(path);
    return found && found->isShown();
}

void Driver::tapAt(Vec2 location) {
    for (const TouchEvent event : {TouchEvent::Began, TouchEvent::Ended}) {
        touch(event, kTapFinger, location);
        frame();
    }
}

bool Driver::tap(const std::string& path) {
    if (!isShown(path)) return false;
    // No frame has run since isShown, so find returns the same node and not null.
    tapAt(find(path)->worldBox().centre());
    return true;
}

void Driver::pressBack() {
    input::keyReleased(Key::Back);
    frame();
}

bool Driver::type(const std::string& text) {
    TextInput* field = input::keyboardOwner();
    if (!field) return false;
    field->clearText();
    field->insertText(text);
    frame();
    return true;
}

bool Driver::shot(const std::string& file, float pixelsPerPoint) {
    const auto image = m_host.screenshot(pixelsPerPoint);
    return image && image->savePng(file);
}

}  // namespace orbit
