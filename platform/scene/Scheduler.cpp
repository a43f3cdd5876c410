/*
 * Steps queued tasks in order, actions before timers. The queues hold weak pointers, so a task
 * that its node lets go simply drops out.
 */
#include "platform/scene/Scheduler.h"

#include "platform/scene/Node.h"

namespace orbit {
namespace {

enum class Which { All, NotStarted };

void run(std::vector<std::weak_ptr<Task>>& queue, size_t count, float dt, Which which) {
    // By index: a task may add others.
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<Task> task = queue[i].lock();
        if (!task || !task->node || (which == Which::NotStarted && task->started)) continue;
        // The step may remove its own node from the scene, so a reference is held until the step
        // is done.
        const Ref<Node> node = task->node;
        if (node->isPaused() || !(node->isRunning() || task->outsideScene)) continue;
        task->started = true;
        if (task->step(*node, dt)) node->stopTasks([&](const Task& other) { return &other == task.get(); });
    }
    // Dead entries go only after the loop, as erasing earlier would shift the indices.
    std::erase_if(queue, [](const std::weak_ptr<Task>& task) { return task.expired(); });
}

}  // namespace

void Scheduler::add(const std::shared_ptr<Task>& task) {
    (task->kind == Task::Kind::Action ? m_actions : m_timers).push_back(task);
}

void Scheduler::advance(float dt) {
    // Counted before the actions run, so that a timer one of them adds waits for the next frame.
    const size_t timers = m_timers.size();
    run(m_actions, m_actions.size(), dt, Which::All);
    run(m_timers, timers, dt, Which::All);
}

void Scheduler::startNewActions() { run(m_actions, m_actions.size(), 0, Which::NotStarted); }

}  // namespace orbit
