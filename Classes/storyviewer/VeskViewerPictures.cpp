/*
 * Creates, changes, animates and removes the pictures that a script names, and the window behind
 * the text. m_pictures maps each name to its node, and the animation commands for pictures look up
 * their target there. animate() decides whether the script goes on at once or when the animation
 * ends. Handlers read their whole line even if the picture is missing, so the reader stays in
 * step.
 */
#include "foundation/FaceSystem.h"
#include "storyviewer/VeskViewer.h"

namespace orbit {
namespace {

Face faceOf(const std::string& word) {
    static const std::map<std::string, Face> kWords{
        {"기본", kFaceNeutral}, {"미소", kFaceSmile}, {"웃음", kFaceLaugh},
        {"화남", kFaceAngry},   {"슬픔", kFaceSad},   {"특수1", kFaceSpecial},
    };
    const auto found = kWords.find(word);
    return found == kWords.end() ? kFaceNeutral : found->second;
}

void copyPose(const Node& from, Node& to) {
    to.setAnchor(from.anchor());
    to.setPosition(from.position());
    to.setScale(from.scale());
    to.setOpacity(from.opacity());
}

}  // namespace

Node* VeskViewer::picture(const std::string& name) const {
    const auto found = m_pictures.find(name);
    return found == m_pictures.end() ? nullptr : found->second.get();
}

void VeskViewer::CreateSprite() {
    const std::string name = m_script.argument();
    const std::string file = m_script.argument();
    // The braces fix the order of the reads: x, then y, and the same for the anchor.
    const Vec2 position{floatArgument(), floatArgument()};
    const Vec2 anchor{floatArgument(), floatArgument()};
    const int z = toInteger(m_script.argument());
    const bool visible = toFlag(m_script.lastArgument());

    if (auto* sprite = addChild(make<Sprite>(m_resourcePath + file), z, name)) {
        sprite->setAnchor(anchor);
        sprite->setPosition(position);
        // Transparent rather than invisible, so that FadeInObject() can bring it in.
        if (!visible) sprite->setOpacity(0);
        m_pictures[name] = sprite;
        // ChangeFace() builds its body from the file created last, whatever picture it is asked to
        // change.
        m_lastPictureFile = file;
    }
    NextStep();
}

void VeskViewer::DeleteSprite() {
    // An unknown name gives an empty handle and removes nothing. The remembered file is cleared
    // even then, which leaves ChangeFace() without a body until the next CreateSprite().
    if (auto entry = m_pictures.extract(m_script.lastArgument())) discard(entry.mapped());
    m_lastPictureFile.clear();
    NextStep();
}

void VeskViewer::DeleteAllSprite() {
    m_script.noArguments();
    for (auto& [name, node] : m_pictures) discard(node);
    m_pictures.clear();
    m_lastPictureFile.clear();
    NextStep();
}

void VeskViewer::ChangeFace() {
    const std::string name = m_script.argument();
    const int characterId = toInteger(m_script.argument());
    const Face face = faceOf(m_script.lastArgument());

    Node* old = picture(name);
    Sprite* body = old && !m_lastPictureFile.empty() ? make<Sprite>(m_resourcePath + m_lastPictureFile) : nullptr;
    if (Sprite* composite = CFaceSystem::getInstance()->getFullSprite(body, characterId, face, false)) {
        copyPose(*old, *composite);
        old->removeFromParent();
        // The old node has left the screen, but its map entry still holds it. The right side is
        // evaluated first, so zOrder() is read before the assignment lets the node go.
        m_pictures[name] = addChild(composite, old->zOrder(), name);
    }
    NextStep();
}

void VeskViewer::animate(Node* target, Action action, bool wait) {
    // Waiting needs a node to run the action on. With a name that is not found the script goes on
    // at once instead of stopping for good.
    if (target && wait) {
        target->runAction(act::sequence({std::move(action), act::call([this] { NextStep(); })}));
        return;
    }
    if (target) target->runAction(std::move(action));
    NextStep();
}

void VeskViewer::FadeInObject() {
    Node* target = picture(m_script.argument());
    // With the run-on flag set, a fade and a move on successive lines start together; without it,
    // the second starts when the first is over.
    animate(target, act::fadeIn(lastFloatArgument()), !m_runOn);
}

void VeskViewer::FadeOutObject() {
    Node* target = picture(m_script.argument());
    animate(target, act::fadeOut(lastFloatArgument()), !m_runOn);
}

void VeskViewer::ScaleObject() {
    Node* target = picture(m_script.argument());
    const Vec2 scale{floatArgument(), floatArgument()};
    animate(target, act::scaleTo(lastFloatArgument(), scale), !m_runOn);
}

void VeskViewer::MoveToObject() {
    Node* target = picture(m_script.argument());
    const Vec2 position{floatArgument(), floatArgument()};
    animate(target, act::moveTo(lastFloatArgument(), position), !m_runOn);
}

void VeskViewer::CreateWindow() {
    discard(m_window);
    m_window = addChild(make<Sprite>(m_resourcePath + m_script.lastArgument()), kWindowZ, "window");
    if (m_window) {
        m_window->setPosition(m_visibleSize.centre());
        m_window->setOpacity(0);
    }
    NextStep();
}

// The window's fades hold up the script whatever the run-on flag says.
void VeskViewer::ShowWindow() { animate(m_window, act::fadeIn(lastFloatArgument()), true); }

void VeskViewer::HideWindow() { animate(m_window, act::fadeOut(lastFloatArgument()), true); }

}  // namespace orbit
