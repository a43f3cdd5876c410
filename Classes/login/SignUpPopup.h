#pragma once

#include "platform/ui/Widget.h"

namespace orbit {

/// One of the sign-up's popups with a yes and a no button. It is a child of the scene, built at its first opening.
class SignUpPopup {
public:
    static constexpr int kZ = 10000;

    struct Design {
        const char* name;
        const char* layout;
        const char* yesEffect;
        const char* noEffect;
    };

    SignUpPopup(Node& scene, const Design& design) : m_scene(scene), m_design(design) {}

    /// Null until it is built.
    Node* node() const { return m_scene.findChild(m_design.name); }
    Node* build(Widget::TouchHandler onYes, Widget::TouchHandler onNo) const;
    void destroy();

    void open();
    /// Its buttons go dead at once; `then` runs when it has faded and is hidden.
    void close(std::function<void()> then = {});
    bool isOpen() const { return m_open; }

    void playYes(TouchEvent event) const;
    void playNo(TouchEvent event) const;
    void resetButtons() const;

private:
    void setOpen(bool open);

    Node& m_scene;
    const Design m_design;
    bool m_open = false;
};

}  // namespace orbit
