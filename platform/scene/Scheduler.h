#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Action.h"

namespace orbit {

/// An action or a timer in progress. Its node owns it.
struct Task {
    enum class Kind { Action, Timer };

    Node* node;  // Null once the task is over or stopped.
    Kind kind;
    Action step;
    int tag = 0;
    std::string key;
    bool outsideScene = false;
    bool started = false;
};

/// Runs the tasks of all nodes in the order in which they were added.
class Scheduler {
public:
    void add(const std::shared_ptr<Task>& task);

    /// Actions, then timers. What is added meanwhile waits for the next frame.
    void advance(float dt);
    /// Lets the actions that have not run yet take their starting pose, so that no node is drawn without it.
    void startNewActions();

private:
    std::vector<std::weak_ptr<Task>> m_actions, m_timers;
};

}  // namespace orbit
