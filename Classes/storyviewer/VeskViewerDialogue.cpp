/*
 * Types dialogue text letter by letter and lets it wait for a tap. ShowDialogue() and
 * ContinueDialogue() put text in the label and schedule update(), which reveals letters from
 * m_letterIndex on and calls NextStep() when none is left. WaitDialogue() holds the script until
 * onTouchEnded(). The style commands change m_style or the text position, which makeDialogue()
 * applies to the next label.
 */
#include "storyviewer/VeskViewer.h"

namespace orbit {
namespace {

constexpr float kSecondsPerLetter = 0.004f;
constexpr uint8_t kOpaque = 255;

constexpr Vec2 kCursorOffset{25, 13};  // From the bottom right of the last letter.
constexpr float kBlinkSeconds = 2;
constexpr int kBlinks = 2;

/// The last letter before `end` that has any ink; none if a space or a line break comes first.
std::optional<Rect> lastInkedLetter(const Label& label, size_t end) {
    while (end > 0) {
        const std::optional<Rect> letter = label.letterBox(--end);
        if (!letter || !letter->empty()) return letter;
    }
    return std::nullopt;
}

// Keeps the low eight bits: 300 becomes 44, and -1 becomes 255.
uint8_t lowByte(const std::string& argument) { return static_cast<uint8_t>(toInteger(argument)); }

}  // namespace

void VeskViewer::update(float dt) {
    // Time left over carries into the next frame: from zero, a dt of 0.017 reveals four letters
    // and leaves 0.001.
    for (m_elapsed += dt; m_elapsed > kSecondsPerLetter; m_elapsed -= kSecondsPerLetter) {
        if (!m_dialogue || m_letterIndex >= m_dialogue->letterCount()) {
            // Unscheduled first, because the next line may schedule the typewriter again. A
            // missing label ends the run too, so the script does not hang on it.
            unscheduleUpdate();
            NextStep();
            return;
        }
        m_dialogue->setLetterOpacity(m_letterIndex++, kOpaque);
    }
}

void VeskViewer::makeDialogue(const std::string& text) {
    discard(m_dialogue);
    m_letterIndex = 0;
    m_dialogue = addChild(make<Label>(text, m_style), kDialogueZ, "dialogue");
    if (!m_dialogue) return;
    m_dialogue->setAnchor({0, 1});
    // With the starting position (40, 200) and font size 30, the top left corner is at (40, 215).
    m_dialogue->setPosition(m_textPosition + Vec2{0, m_style.fontSize / 2});
    m_dialogue->setOpacity(0);
}

void VeskViewer::ShowDialogue() {
    makeDialogue(m_script.lastArgument());
    scheduleUpdate();
}

void VeskViewer::ContinueDialogue() {
    const std::string text = m_script.lastArgument();
    const char* joint = std::exchange(m_lineBroken, false) ? "" : " ";
    if (m_dialogue) {
        // m_letterIndex stays as it is, so typing goes on behind the old text. "Hello" and "world"
        // become "Hello world", or two lines after NewLine().
        m_dialogue->setText(m_dialogue->text() + joint + text);
    } else {
        makeDialogue(text);
    }
    scheduleUpdate();
}

// It goes on twice: at once, and when the typewriter ends. A continuation that follows shares that one typewriter run.
void VeskViewer::NewLine() {
    m_script.noArguments();
    if (!m_dialogue) makeDialogue({});
    if (m_dialogue) m_dialogue->setText(m_dialogue->text() + "\r\n");
    m_lineBroken = true;
    scheduleUpdate();
    NextStep();
}

void VeskViewer::ClearDialogue() {
    m_script.noArguments();
    discard(m_cursor);
    discard(m_dialogue);
    NextStep();
}

void VeskViewer::WaitDialogue() {
    m_script.noArguments();
    showCursor();
    m_waitingForTap = true;
}

void VeskViewer::showCursor() {
    discard(m_cursor);
    // Without a cursor picture the tap is awaited all the same.
    if (!m_dialogue || !m_cursorTemplate || !m_cursorTemplate->texture()) return;
    const std::optional<Rect> letter = lastInkedLetter(*m_dialogue, m_letterIndex);
    if (!letter) return;

    m_cursor = m_dialogue->addChild(make<Sprite>(m_cursorTemplate->texture()), kDialogueZ, "cursor");
    m_cursor->setVisible(false);
    // A last letter whose box ends at x 300, with its bottom at 10, puts the cursor at (325, 23).
    m_cursor->setPosition(Vec2{letter->maxX(), letter->y} + kCursorOffset);
    m_cursor->runAction(act::forever(act::blink(kBlinkSeconds, kBlinks)));
}

void VeskViewer::SetCursor() {
    discard(m_cursorTemplate);
    m_cursorTemplate = addChild(make<Sprite>(m_resourcePath + m_script.lastArgument()));
    if (m_cursorTemplate) m_cursorTemplate->setVisible(false);
    NextStep();
}

void VeskViewer::SetFontSize() {
    m_style.fontSize = lastFloatArgument();
    NextStep();
}

void VeskViewer::SetLineSpace() {
    m_style.lineHeight = lastFloatArgument();
    NextStep();
}

void VeskViewer::SetLinePosition() {
    // Braces evaluate from left to right, so x is read before y. SetFontColor() relies on this as
    // well.
    m_textPosition = {floatArgument(), lastFloatArgument()};
    NextStep();
}

void VeskViewer::SetFontColor() {
    m_style.color = {lowByte(m_script.argument()), lowByte(m_script.argument()), lowByte(m_script.lastArgument())};
    NextStep();
}

void VeskViewer::SetLineWidth() {
    m_style.box.width = lastFloatArgument();
    NextStep();
}

void VeskViewer::SetLineHeight() {
    m_style.box.height = lastFloatArgument();
    NextStep();
}

void VeskViewer::SetHorizontalAlignment() {
    static const std::map<std::string, Align> kWords{
        {"왼쪽", Align::Left}, {"가운데", Align::Center}, {"오른쪽", Align::Right}};
    // An unknown word leaves the alignment as it was.
    if (const auto found = kWords.find(m_script.lastArgument()); found != kWords.end()) m_style.align = found->second;
    NextStep();
}

}  // namespace orbit
