/*
 * Edits a line of text while it owns the keyboard. openKeyboard takes ownership from the previous
 * field, listens for touches elsewhere and schedules update; closeKeyboard undoes this when a
 * touch lifts outside, the field is hidden or it leaves the scene. Text being composed stays apart
 * from m_text until closing joins them, though draw shows both.
 */
#include "platform/ui/TextField.h"

#include <limits>

#include "platform/core/Utf8.h"

namespace orbit {

TextField::TextField(TextStyle style) : m_style(std::move(style)) {
    m_style.valign = VAlign::Middle;
    m_style.wrap = false;
    m_style.shrink = true;
    setTouchEnabled(true);
}

TextField::~TextField() {
    // Gives up ownership without closeKeyboard, so no handler is called with a field that is being
    // destroyed.
    if (hasKeyboard()) input::setKeyboardOwner(nullptr);
}

void TextField::setText(const std::string& text) {
    std::u32string letters = utf8::decode(text);
    std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    // The limit counts letters, not bytes, after control characters are gone: with 3, "a", a line
    // break and "bcd" give "abc".
    m_text = utf8::encode(m_maxLength ? letters.substr(0, m_maxLength) : letters);
}

void TextField::openKeyboard() {
    if (hasKeyboard()) return;
    if (input::keyboardOwner()) input::keyboardOwner()->closeKeyboard();
    input::setKeyboardOwner(this);
    const auto closeIfElsewhere = [this](const Touch& touch) {
        if (!contains(touch.location)) closeKeyboard();
    };
    // On the lift, not the landing: closing may move the screen under a finger that is pressing a button.
    m_touchElsewhere =
        input::listen(std::numeric_limits<int>::min(),
                      TouchListener{.began = [](const Touch&) { return true; }, .ended = closeIfElsewhere});
    scheduleUpdate();
    report(Event::KeyboardOpened);
}

void TextField::closeKeyboard() {
    if (!hasKeyboard()) return;
    // Given up before the report, so a handler that closes again returns at once.
    input::setKeyboardOwner(nullptr);
    // Through setText, so that the limit holds for the composed part too.
    setText(m_text + std::exchange(m_composition, {}));
    m_touchElsewhere.reset();
    unscheduleUpdate();
    report(Event::KeyboardClosed);
}

void TextField::touched(TouchEvent event, const Touch&) {
    if (event == TouchEvent::Ended) openKeyboard();
}

void TextField::update(float dt) {
    m_caretTime += dt;
    if (!isShown()) closeKeyboard();
}

void TextField::onExit() {
    Widget::onExit();
    closeKeyboard();
}

void TextField::insertText(const std::string& text) {
    m_composition.clear();
    setText(m_text + text);
    report(Event::Inserted);
}

void TextField::eraseLetter() {
    // While something is being composed, the text before it stays untouched.
    if (m_text.empty() || !m_composition.empty()) return;
    const std::u32string letters = utf8::decode(m_text);
    m_text = utf8::encode(letters.substr(0, letters.size() - 1));
    report(Event::Erased);
}

void TextField::report(Event event) {
    // Restarts the blink, so the caret shows right after a change.
    m_caretTime = 0;
    if (const auto handler = m_onEvent) handler(this, event);
}

void TextField::draw(DrawList& list, const Paint& paint) {
    std::string typed = m_text + m_composition;
    // One dot for each code point, however many bytes it takes.
    if (m_password) typed = utf8::encode(std::u32string(utf8::decode(typed).size(), U'•'));
    const bool hint = typed.empty() && !hasKeyboard();

    m_style.box = size();
    // The space at the end marks where the caret goes.
    const TextLayout line((hint ? m_placeholder : typed) + " ", m_style);
    const Paint ink{paint.transform, paint.tint * (hint ? m_placeholderColor : m_style.color)};
    for (const TextLayout::Letter& letter : line.letters()) line.draw(list, letter, ink);

    // Visible for the first 0.6 of each second.
    if (hasKeyboard() && std::fmod(m_caretTime, 1.f) < 0.6f && !line.letters().empty()) {
        const Rect end = line.boxOf(line.letters().back());
        list.fill({end.x + 1, end.y, 2, end.height}, ink);
    }
}

}  // namespace orbit
