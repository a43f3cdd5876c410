#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Ref.h"
#include "platform/scene/Action.h"

namespace orbit {

class DrawList;
struct Paint;
struct Task;

/// An element of the scene graph; make one with make<T>(). A parent holds its children, and a node that is removed
/// stays valid until the frame's end, so any callback may remove anything.
class Node : public Counted {
public:
    static constexpr int kNoTag = -1;

    ~Node() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // --- The tree

    Node* parent() const { return m_parent; }
    /// In drawing order: by z, then by arrival. A copy, so the loop over it may add and remove.
    std::vector<Node*> children() const { return {m_children.begin(), m_children.end()}; }

    /// Returns the child; a null one is skipped.
    template <class T>
    T* addChild(T* child, std::optional<int> z = {}) {
        if (child) adopt(*child, z);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z, std::string name) {
        if (child) child->setName(std::move(name));
        return addChild(child, z);
    }
    template <class T>
    T* addChild(T* child, int z, int tag) {
        if (child) child->setTag(tag);
        return addChild(child, z);
    }

    /// Removing also stops the actions and timers of the whole subtree.
    void removeFromParent();
    void removeChild(std::string_view name);
    void removeChild(int tag);
    void removeAllChildren();

    /// The first direct child that matches.
    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;
    /// Follows names of direct children joined by '/'. Null when a step is missing or the end is no T.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(follow(path));
    }
    /// The nearest node of that name anywhere below this one.
    Node* findDescendant(std::string_view name) const;

    int zOrder() const { return m_z; }
    void setZOrder(int z);

    // --- Place

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    virtual Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    /// Clockwise, in degrees.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    void setSkew(Vec2 degrees);
    /// Any further distortion about the anchor; it takes the place of the skew.
    void setWarp(const Affine& warp) { m_warp = warp; }

    Affine toParent() const;
    Affine toWorld() const;
    /// The upright rectangle around the node, in the parent's points or the screen's.
    Rect box() const { return toParent().bounds(Rect::of(size())); }
    Rect worldBox() const { return toWorld().bounds(Rect::of(size())); }

    // --- Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const { return m_visible && (!m_parent || m_parent->isShown()); }
    int opacity() const { return m_tint.a; }
    virtual void setOpacity(int opacity) { m_tint.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }
    Color color() const { return m_tint.withAlpha(255); }
    virtual void setColor(Color color) { m_tint = color.withAlpha(m_tint.a); }
    /// Whether the children take on this node's opacity and colour. Layout nodes and widgets do both.
    void setCascadeOpacity(bool on) { m_cascadeOpacity = on; }
    void setCascadeColor(bool on) { m_cascadeColor = on; }

    /// A node that shows no text or no picture ignores these.
    virtual std::string text() const { return {}; }
    virtual void setText(const std::string&) {}
    virtual std::string image() const { return {}; }
    virtual void setImage(const std::string&) {}

    /// Which cameras see this node and all below it; see Camera.
    unsigned cameraMask() const { return m_cameraMask; }
    void setCameraMask(unsigned mask);

    /// Draws the subtree. `inherited` holds the parent's place and what cascades from it.
    void render(DrawList& list, const Paint& inherited);

    // --- Time. Actions and timers wait while their node is paused or outside the running scene.

    void runAction(Action action, int tag = kNoTag);
    /// Runs an action that waits and then calls.
    void after(float seconds, std::function<void()> function) { runAction(act::after(seconds, std::move(function))); }
    void stopAction(int tag);
    void stopAllActions();

    using Tick = std::function<void(float dt)>;
    /// Calls `tick` whenever `interval` has passed, at most once a frame, with the time since the last call. It takes
    /// the place of a timer with the same key.
    void schedule(const std::string& key, float interval, Tick tick);
    /// The same for a node that is in no scene.
    void scheduleOutsideScene(const std::string& key, float interval, Tick tick);
    void unschedule(const std::string& key);
    /// Has update() called in every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    void stopTasks(const std::function<bool(const Task&)>& which);

    /// Holds this node's actions and timers, not its children's.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// In the running scene.
    bool isRunning() const { return m_running; }

    /// Wraps a callback for a download, a thread or a texture, so that it does nothing once this node is gone.
    template <class Callback>
    auto guard(Callback callback) {
        if (!m_lifetime) m_lifetime.emplace();
        return m_lifetime->guard(std::move(callback));
    }

protected:
    /// The node has become part of the running scene, or is about to stop being one.
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onChildrenChanged() {}

    /// The node's own look, between its children of negative z and the others.
    virtual void draw(DrawList&, const Paint&) {}
    /// The node and its children, for a node that wraps them in a clip.
    virtual void drawSubtree(DrawList& list, const Paint& paint);
    virtual bool isCulled(const Node& /*child*/) const { return false; }

    /// Shifts all children without changing their positions: the scroll of a scroll view.
    Vec2 m_childOffset;

private:
    friend class Director;

    void adopt(Node& child, std::optional<int> z);
    void insertByZ(Ref<Node> child);
    Node* follow(std::string_view path) const;
    void enter();
    void exit();
    void stopSubtree();
    void addTask(Task task);
    void addTimer(const std::string& key, float interval, Tick tick, bool outsideScene);

    std::string m_name;
    int m_tag = kNoTag;
    int m_z = 0;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<std::shared_ptr<Task>> m_tasks;
    std::optional<Lifetime> m_lifetime;

    Vec2 m_position, m_anchor, m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    Affine m_warp;
    Color m_tint = kWhite;
    unsigned m_cameraMask = 1;
    bool m_visible = true, m_cascadeOpacity = false, m_cascadeColor = false;
    bool m_running = false, m_paused = false;
};

}  // namespace orbit
