/*
 * Keeps the scene tree and passes entering, leaving, transforms and tint down through it. Actions
 * and timers both become tasks, which a node shares with the Director's scheduler and disowns by
 * clearing their node pointer. Entering, leaving and searching walk copies of the child lists,
 * because the callbacks they trigger may change the tree.
 */
#include "platform/scene/Node.h"

#include <cassert>

#include "platform/render/DrawList.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

namespace orbit {
namespace {

const std::string kUpdateKey = "update";

}  // namespace

Node::~Node() {
    stopTasks([](const Task&) { return true; });
    // Children can outlive their parent when something else holds a reference, so their back
    // pointers must not dangle.
    for (Node* child : m_children) child->m_parent = nullptr;
}

void Node::adopt(Node& child, std::optional<int> z) {
    assert(!child.m_parent && &child != this);
    child.m_parent = this;
    child.m_z = z.value_or(child.m_z);
    insertByZ(&child);
    onChildrenChanged();
    // The child is fully linked before it enters, so its onEnter() can already reach its parent
    // and siblings.
    if (m_running) child.enter();
}

void Node::insertByZ(Ref<Node> child) {
    // Finds the place after the last child of equal z, which keeps arrival order: a new z of 0
    // among 0, 0, 1 goes to index 2.
    const auto behind = std::ranges::upper_bound(m_children, child->m_z, {}, &Node::m_z);
    m_children.insert(behind, std::move(child));
}

void Node::setZOrder(int z) {
    if (std::exchange(m_z, z) == z || !m_parent) return;
    // The parent's list may hold the last reference, so this one keeps the node alive between
    // erase and insert. A node that changes z goes behind its new equals.
    Ref<Node> self = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertByZ(std::move(self));
}

void Node::removeFromParent() {
    if (!m_parent) return;
    holdUntilFrameEnd(*this);
    // onExit() runs while the parent is still set. It may itself remove this node, which is why
    // the parent is read again below and the list is touched only if it is still there.
    exit();
    stopSubtree();
    if (Node* parent = std::exchange(m_parent, nullptr)) {
        std::erase(parent->m_children, this);
        parent->onChildrenChanged();
    }
}

void Node::removeChild(std::string_view name) {
    if (Node* child = findChild(name)) child->removeFromParent();
}

void Node::removeChild(int tag) {
    if (Node* child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!m_children.empty()) m_children.back()->removeFromParent();
}

Node* Node::findChild(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &Node::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::findChild(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::follow(std::string_view path) const {
    const size_t slash = path.find('/');
    Node* child = findChild(path.substr(0, slash));
    // For "a/b/c" this looks up "a" here and passes "b/c" on to it. Without a slash the whole path
    // is one name.
    return child && slash != path.npos ? child->follow(path.substr(slash + 1)) : child;
}

Node* Node::findDescendant(std::string_view name) const {
    if (Node* child = findChild(name)) return child;
    // Searches breadth first: each queued node checks its direct children before they join the
    // queue, so a shallower match wins over a deeper one.
    std::vector<Node*> queue = children();
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node* node = queue[i];
        if (Node* found = node->findChild(name)) return found;
        queue.insert(queue.end(), node->m_children.begin(), node->m_children.end());
    }
    return nullptr;
}

void Node::enter() {
    if (std::exchange(m_running, true)) return;
    for (Node* child : children()) {
        // An earlier sibling's onEnter() may have removed this child since the list was copied.
        // Children enter before their parent's onEnter(), and leave after its onExit().
        if (child->m_parent == this) child->enter();
    }
    onEnter();
}

void Node::exit() {
    if (!std::exchange(m_running, false)) return;
    onExit();
    for (Node* child : children()) child->exit();
}

void Node::setSkew(Vec2 degrees) {
    m_warp = {{1, std::tan(radians(degrees.y))}, {std::tan(radians(degrees.x)), 1}, {}};
}

Affine Node::toParent() const {
    const float sine = m_rotation == 0 ? 0 : std::sin(radians(m_rotation));
    const float cosine = m_rotation == 0 ? 1 : std::cos(radians(m_rotation));
    const Affine placed{Vec2{cosine, -sine} * m_scale.x, Vec2{sine, cosine} * m_scale.y,
                        m_parent ? m_position + m_parent->m_childOffset : m_position};
    // Applies from right to left: the anchor moves to the origin, then come warp, scale, rotation
    // and position. At 90 degrees the x axis maps to (0, -1), a clockwise turn with y pointing up.
    return placed * m_warp * Affine::translation(-size().at(m_anchor));
}

Affine Node::toWorld() const { return m_parent ? m_parent->toWorld() * toParent() : toParent(); }

void Node::setCameraMask(unsigned mask) {
    m_cameraMask = mask;
    for (Node* child : m_children) child->setCameraMask(mask);
}

void Node::render(DrawList& list, const Paint& inherited) {
    if (m_visible) drawSubtree(list, {inherited.transform * toParent(), inherited.tint * m_tint});
}

void Node::drawSubtree(DrawList& list, const Paint& paint) {
    // What does not cascade is reset to white or to 255, so children then start from a neutral
    // tint instead of this node's.
    const Paint passed{paint.transform,
                       (m_cascadeColor ? paint.tint : kWhite).withAlpha(m_cascadeOpacity ? paint.tint.a : 255)};
    auto child = m_children.begin();
    // Walks the live list with one iterator shared by both loops, so nothing called while drawing
    // may add, remove or reorder this node's children.
    const auto renderNext = [&] {
        if (!isCulled(**child)) (*child)->render(list, passed);
        ++child;
    };
    while (child != m_children.end() && (*child)->m_z < 0) renderNext();
    draw(list, paint);
    while (child != m_children.end()) renderNext();
}

void Node::addTask(Task task) {
    m_tasks.push_back(std::make_shared<Task>(std::move(task)));
    Director::get().scheduler().add(m_tasks.back());
}

void Node::stopTasks(const std::function<bool(const Task&)>& which) {
    std::erase_if(m_tasks, [&](const std::shared_ptr<Task>& task) {
        // The scheduler was given the same task object, so clearing the pointer marks the task as
        // stopped there as well, even if it is running at this moment.
        if (which(*task)) task->node = nullptr;
        return !task->node;
    });
}

void Node::stopSubtree() {
    stopTasks([](const Task&) { return true; });
    for (Node* child : m_children) child->stopSubtree();
}

void Node::runAction(Action action, int tag) { addTask({this, Task::Kind::Action, std::move(action), tag}); }

void Node::stopAction(int tag) {
    stopTasks([tag](const Task& task) { return task.kind == Task::Kind::Action && task.tag == tag; });
}

void Node::stopAllActions() {
    stopTasks([](const Task& task) { return task.kind == Task::Kind::Action; });
}

void Node::addTimer(const std::string& key, float interval, Tick tick, bool outsideScene) {
    unschedule(key);
    Action step = [interval, tick = std::move(tick), elapsed = 0.f](Node&, float dt) mutable -> std::optional<float> {
        elapsed += dt;
        // The tick gets the whole time gathered and the count restarts at zero, without carrying
        // the excess: with interval 0.5 and frames of 0.3, the second frame calls tick(0.6). An
        // interval of 0 ticks on every call.
        if (elapsed >= interval) tick(std::exchange(elapsed, 0.f));
        // An empty answer means not finished, so a timer goes on until its task is stopped.
        return std::nullopt;
    };
    addTask({this, Task::Kind::Timer, std::move(step), kNoTag, key, outsideScene});
}

void Node::schedule(const std::string& key, float interval, Tick tick) {
    addTimer(key, interval, std::move(tick), false);
}

void Node::scheduleOutsideScene(const std::string& key, float interval, Tick tick) {
    addTimer(key, interval, std::move(tick), true);
}

void Node::unschedule(const std::string& key) {
    stopTasks([&](const Task& task) { return task.kind == Task::Kind::Timer && task.key == key; });
}

void Node::scheduleUpdate() {
    // Scheduling again must not cost a node its turn in this frame.
    if (std::ranges::find(m_tasks, kUpdateKey, &Task::key) != m_tasks.end()) return;
    // The update timer lives under an ordinary key, so a timer scheduled as "update" takes its
    // place.
    schedule(kUpdateKey, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

}  // namespace orbit
