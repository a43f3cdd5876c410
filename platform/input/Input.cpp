/*
 * Hands touches, wheel turns and key releases to registered listeners. A touch goes first to the
 * one-by-one listeners, in the order that lineUp() works out, and those that claim it at its start
 * are the ones that hear its later events. Touches that nobody swallowed then go on, together, to
 * the all-at-once listeners. Handlers may register or drop listeners as they run, so the loops
 * walk copies and lock each weak pointer just before use.
 */
#include "platform/input/Input.h"

#include <map>
#include <tuple>
#include <unordered_map>

#include "platform/scene/Director.h"

namespace orbit::input {
namespace {

// The pointer is weak, so whoever holds the shared_ptr from listen() decides how long the listener
// stays registered. A null node means that the priority alone gives the place.
template <class Listener>
struct Entry {
    std::weak_ptr<Listener> listener;
    int priority = 0;
    Node* node = nullptr;
};

struct Finger {
    Touch touch;
    std::vector<Entry<TouchListener>> claimants;
    bool swallowed = false;
};

struct State {
    std::vector<Entry<TouchListener>> oneByOne;
    std::vector<Entry<TouchesListener>> allAtOnce;
    std::vector<Entry<KeyListener>> keys;
    std::map<int, Finger> fingers;
    TextInput* keyboardOwner = nullptr;
    bool keyboardCoversScreen = false;
};

// Never destroyed, so it can still be reached by whatever runs at exit.
State& state() {
    static auto* const instance = new State;
    return *instance;
}

template <class Listener>
void dropDead(std::vector<Entry<Listener>>& entries) {
    std::erase_if(entries, [](const auto& entry) { return entry.listener.expired(); });
}

template <class Listener>
std::shared_ptr<Listener> enrol(std::vector<Entry<Listener>>& entries, Listener listener, int priority, Node* node) {
    // Expired entries are swept only when the vector would have to grow, which spreads the cost
    // over many calls.
    if (entries.size() == entries.capacity()) dropDead(entries);
    auto kept = std::make_shared<Listener>(std::move(listener));
    // The upper bound puts a newcomer behind those of equal priority, so they keep the order of
    // registration.
    entries.insert(std::ranges::upper_bound(entries, priority, {}, &Entry<Listener>::priority), {kept, priority, node});
    return kept;
}

// A node counts as drawn after its children of negative z-order and before the rest. With children
// a at -1 and b at 0, a gets 0, the node 1 and b 2. This relies on children() being sorted by
// z-order; try_emplace makes the repeated number() calls harmless.
void numberInDrawingOrder(const Node& node, std::unordered_map<const Node*, int>& numbers) {
    const auto number = [&] { numbers.try_emplace(&node, static_cast<int>(numbers.size())); };
    for (const Node* child : node.children()) {
        if (child->zOrder() >= 0) number();
        numberInDrawingOrder(*child, numbers);
    }
    number();
}

/// The one-by-one listeners in the order in which they are asked.
std::vector<Entry<TouchListener>> lineUp() {
    const Scene* scene = Director::get().runningScene();
    std::unordered_map<const Node*, int> inScene, inOverlay;
    if (scene) numberInDrawingOrder(*scene, inScene);
    numberInDrawingOrder(Director::get().overlay(), inOverlay);

    dropDead(state().oneByOne);
    // Smaller ranks are asked first: overlay nodes, then negative priorities, scene nodes and
    // positive priorities. Depth and drawing number are negated, so what is drawn last, on top,
    // comes first. A node in neither tree is left out.
    std::multimap<std::tuple<bool, int, int, int>, Entry<TouchListener>> ranked;
    for (const auto& entry : state().oneByOne) {
        if (!entry.node) {
            ranked.insert({{true, entry.priority, 0, 0}, entry});
        } else if (inOverlay.contains(entry.node)) {
            ranked.insert({{false, 0, 0, -inOverlay[entry.node]}, entry});
        } else if (inScene.contains(entry.node)) {
            const int depth = entry.node->cameraMask() == 1 ? 0 : scene->cameraDepthOf(*entry.node);
            ranked.insert({{true, 0, -depth, -inScene[entry.node]}, entry});
        }
    }
    std::vector<Entry<TouchListener>> order;
    for (const auto& [rank, entry] : ranked) order.push_back(entry);
    return order;
}

/// Null when the listener, or its node's place in the scene, has gone since the line-up.
std::shared_ptr<TouchListener> ifListening(const Entry<TouchListener>& entry) {
    // The pointer returned keeps the listener alive during its handler, even if the handler drops
    // the last other one.
    auto listener = entry.listener.lock();
    return listener && (!entry.node || entry.node->isRunning()) ? listener : nullptr;
}

template <class Listener>
const auto& laterHandler(const Listener& listener, TouchEvent event) {
    return event == TouchEvent::Moved   ? listener.moved
           : event == TouchEvent::Ended ? listener.ended
                                        : listener.cancelled;
}

/// These two answer whether the touch goes on to the all-at-once listeners.
bool begin(Touch& touch) {
    touch.start = touch.location;
    Finger finger{touch};
    for (const auto& entry : lineUp()) {
        const auto listener = ifListening(entry);
        // A listener that has no began handler, or whose handler answers false, hears nothing more
        // of this touch.
        if (!listener || !listener->began || !listener->began(touch)) continue;
        finger.claimants.push_back(entry);
        // The first claimant that swallows ends the round, so those behind it are not asked.
        if ((finger.swallowed = listener->swallows)) break;
    }
    state().fingers[touch.id] = finger;
    return !finger.swallowed;
}

bool follow(TouchEvent event, Touch& touch) {
    const auto down = state().fingers.find(touch.id);
    // After cancelAllTouches() the real lift may still arrive; it finds no finger and stops here.
    if (down == state().fingers.end()) return false;
    // The caller supplies the current location only; the start is carried over from begin().
    touch.start = down->second.touch.start;
    down->second.touch = touch;
    // Copied, and erased on an end or cancel, before any handler runs: a handler that calls
    // cancelAllTouches() then cannot end this touch twice or pull the list away from the loop.
    const Finger finger = down->second;
    if (event != TouchEvent::Moved) state().fingers.erase(down);

    for (const auto& entry : finger.claimants) {
        const auto listener = ifListening(entry);
        if (listener && laterHandler(*listener, event)) laterHandler(*listener, event)(touch);
    }
    return !finger.swallowed;
}

}  // namespace

std::shared_ptr<TouchListener> listen(Node& node, TouchListener listener) {
    return enrol(state().oneByOne, std::move(listener), 0, &node);
}

std::shared_ptr<TouchListener> listen(int priority, TouchListener listener) {
    return enrol(state().oneByOne, std::move(listener), priority, nullptr);
}

std::shared_ptr<TouchesListener> listen(int priority, TouchesListener listener) {
    return enrol(state().allAtOnce, std::move(listener), priority, nullptr);
}

std::shared_ptr<KeyListener> listen(int priority, KeyListener listener) {
    return enrol(state().keys, std::move(listener), priority, nullptr);
}

TextInput* keyboardOwner() { return state().keyboardOwner; }

void setKeyboardOwner(TextInput* owner) { state().keyboardOwner = owner; }

bool keyboardCoversScreen() { return state().keyboardCoversScreen; }

void setKeyboardCoversScreen(bool covers) { state().keyboardCoversScreen = covers; }

void touch(TouchEvent event, Touches touches) {
    Touches unswallowed;
    // By reference, because begin() and follow() fill in the start, which the all-at-once
    // listeners are to see as well.
    for (Touch& one : touches) {
        // A finger whose lift was lost must not stay counted as down.
        if (event == TouchEvent::Began && state().fingers.contains(one.id)) touch(TouchEvent::Cancelled, {one});
        if (event == TouchEvent::Began ? begin(one) : follow(event, one)) unswallowed.push_back(one);
    }
    if (unswallowed.empty()) return;

    for (const auto& entry : std::vector(state().allAtOnce)) {
        const auto listener = entry.listener.lock();
        if (!listener) continue;
        const auto& handler = event == TouchEvent::Began ? listener->began : laterHandler(*listener, event);
        if (handler) handler(unswallowed);
    }
}

// Collects the touches first, since touch() erases from the map of fingers as it goes.
void cancelAllTouches() {
    Touches down;
    for (const auto& [id, finger] : state().fingers) down.push_back(finger.touch);
    touch(TouchEvent::Cancelled, down);
}

void wheel(Vec2 location, Vec2 amount) {
    for (const auto& entry : lineUp()) {
        const auto listener = ifListening(entry);
        if (!listener || !entry.node || !entry.node->isShown()) continue;
        // A listener with a wheel handler decides by its answer; one without stops the wheel if it
        // swallows touches, so a covering panel shields what lies beneath.
        if (listener->wheel ? listener->wheel(location, amount) : listener->swallows) return;
    }
}

// An open keyboard takes the key for itself and closes. Otherwise listeners hear it by ascending
// priority, and the first living one below 0 keeps it from the rest.
void keyReleased(Key key) {
    if (keyboardOwner()) return keyboardOwner()->closeKeyboard();
    for (const auto& entry : std::vector(state().keys)) {
        const auto listener = entry.listener.lock();
        if (!listener) continue;
        listener->released(key);
        if (entry.priority < 0) return;
    }
}

}  // namespace orbit::input
