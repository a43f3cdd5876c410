#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

namespace orbit {

class Node;

/// A finger, in design points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 start;
};

using Touches = std::vector<Touch>;

enum class TouchEvent { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

enum class Key { Back = 6 };

/// Hears touches one by one. It claims a touch by answering true to `began`, and hears the rest of only those.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved, ended, cancelled;
    /// Keeps a claimed touch from everyone after it. Read when `began` has returned.
    bool swallows = false;
    /// The mouse wheel, in points to scroll; true stops it here. Without this, a shown node that swallows stops it.
    std::function<bool(Vec2 location, Vec2 amount)> wheel;
};

/// Hears, as one batch, the touches that nobody swallowed.
struct TouchesListener {
    std::function<void(const Touches&)> began, moved, ended, cancelled;
};

struct KeyListener {
    std::function<void(Key)> released;
};

/// Whoever has the keyboard.
class TextInput {
public:
    virtual void insertText(const std::string& text) = 0;
    /// What the input method has not settled on yet.
    virtual void showComposition(const std::string& text) = 0;
    virtual void eraseLetter() = 0;
    virtual void clearText() = 0;
    virtual void closeKeyboard() = 0;
    /// Where the input method may put its window.
    virtual Rect textArea() const = 0;

protected:
    ~TextInput() = default;
};

namespace input {

// A listener listens for as long as the pointer that listen() returns is kept.
// One-by-one listeners are asked in this order: fixed priority below 0; nodes, top-most first; fixed priority above 0.

/// Listens while `node` is in the running scene. The node has to outlive the pointer: make it a member.
[[nodiscard]] std::shared_ptr<TouchListener> listen(Node& node, TouchListener listener);
[[nodiscard]] std::shared_ptr<TouchListener> listen(int priority, TouchListener listener);
[[nodiscard]] std::shared_ptr<TouchesListener> listen(int priority, TouchesListener listener);
/// A key listener below priority 0 keeps the key to itself.
[[nodiscard]] std::shared_ptr<KeyListener> listen(int priority, KeyListener listener);

TextInput* keyboardOwner();
void setKeyboardOwner(TextInput* owner);
/// Whether a keyboard drawn on the screen covers its lower part while a field has the keyboard, as the host says.
bool keyboardCoversScreen();

// For the host.

/// Only `id` and `location` of each touch are read. Events of a finger that is not down are dropped.
void touch(TouchEvent event, Touches touches);
void cancelAllTouches();
void wheel(Vec2 location, Vec2 amount);
void keyReleased(Key key);
void setKeyboardCoversScreen(bool covers);

}  // namespace input
}  // namespace orbit
