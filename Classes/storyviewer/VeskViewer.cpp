/*
 * Runs a script line by line: NextStep() asks for a line, runLine() reads its keyword, and the
 * handler found for it reads the arguments and acts. A handler that calls NextStep() lets the
 * script go on at once; one that does not leaves it standing until a timer, a tap, the typewriter
 * or an animation makes the call. When the outermost script ends, finish() calls the end callback.
 * Sound goes through two replaceable functions that do nothing by default.
 */
#include "storyviewer/VeskViewer.h"

#include "foundation/GameOption.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"

namespace orbit {
namespace {

constexpr float kDefaultFontSize = 30;
constexpr float kDefaultLineSpacing = 30;
constexpr Size kDefaultTextBox{1200, 200};

/// A longer run of lines that do not wait goes on in the next frame.
constexpr int kMaxLinesPerFrame = 1000;

std::string readScript(const std::string& file) { return files::readAsset(file).value_or(""); }

}  // namespace

VeskViewer* VeskViewer::create(const std::string& scriptFile, const std::string& fontFile) {
    CGameOption* option = CGameOption::getInstance();
    if (option->isPlayedTutorial(scriptFile)) return nullptr;
    auto* viewer = make<VeskViewer>();
    if (!viewer || !viewer->initWithScript(scriptFile, fontFile)) return nullptr;
    option->setPlayedTutorial(scriptFile);
    option->fileSave();
    return viewer;
}

bool VeskViewer::initWithScript(const std::string& scriptFile, const std::string& fontFile) {
    m_script = ScriptReader(readScript(scriptFile));
    m_visibleSize = Director::get().designSize();
    m_style.font = fontFile;
    m_style.fontSize = kDefaultFontSize;
    m_style.lineHeight = kDefaultLineSpacing;
    m_style.box = kDefaultTextBox;
    m_dialogue = addChild(make<Label>());
    m_cursorTemplate = addChild(make<Sprite>());

    TouchListener listener;
    listener.began = std::bind_front(&VeskViewer::onTouchBegan, this);
    listener.moved = std::bind_front(&VeskViewer::onTouchMoved, this);
    listener.ended = std::bind_front(&VeskViewer::onTouchEnded, this);
    listener.swallows = true;
    m_listener = input::listen(*this, std::move(listener));
    return true;
}

VeskViewer::Handler VeskViewer::handlerOf(const std::string& keyword) {
    // A handler has to read its line to the end and see that NextStep() is called, now or later.
    // Otherwise the next keyword is misread or the script stands still.
    static const std::map<std::string, Handler> kCommands{
        {"대사", &VeskViewer::ShowDialogue},
        {"대기", &VeskViewer::WaitDialogue},
        {"대사잇기", &VeskViewer::ContinueDialogue},
        {"대사새줄", &VeskViewer::NewLine},
        {"대사지우기", &VeskViewer::ClearDialogue},
        {"CG", &VeskViewer::CreateSprite},
        {"DCG", &VeskViewer::DeleteSprite},
        {"ALLDCG", &VeskViewer::DeleteAllSprite},
        {"딜레이", &VeskViewer::DelayDialogue},
        {"페이드인", &VeskViewer::FadeInObject},
        {"페이드아웃", &VeskViewer::FadeOutObject},
        {"스케일", &VeskViewer::ScaleObject},
        {"이동", &VeskViewer::MoveToObject},
        {"연속실행", &VeskViewer::SettingSpawn},
        {"배경음악", &VeskViewer::OnBGM},
        {"배경음악끄기", &VeskViewer::OffBGM},
        {"효과음", &VeskViewer::EffectSound},
        {"효과음끄기", &VeskViewer::OffEffectSound},
        {"스크립트", &VeskViewer::ExecuteScript},
        {"대사창보이기", &VeskViewer::ShowWindow},
        {"대사창감추기", &VeskViewer::HideWindow},
        {"대사크기", &VeskViewer::SetFontSize},
        {"대사줄간격", &VeskViewer::SetLineSpace},
        {"대사출력좌표", &VeskViewer::SetLinePosition},
        {"대사색깔", &VeskViewer::SetFontColor},
        {"대사길이", &VeskViewer::SetLineWidth},
        {"대사높이", &VeskViewer::SetLineHeight},
        {"대사정렬", &VeskViewer::SetHorizontalAlignment},
        {"대사창스킨", &VeskViewer::CreateWindow},
        {"커서", &VeskViewer::SetCursor},
        {"표정변화", &VeskViewer::ChangeFace},
    };
    const auto found = kCommands.find(keyword);
    return found == kCommands.end() ? nullptr : found->second;
}

void VeskViewer::NextStep() {
    if (m_ended) return;
    // Handlers call this from inside the loop below, so their request is only counted. Running the
    // line here would nest one call deeper for each line.
    ++m_stepsDue;
    if (m_stepping) return;

    m_stepping = true;
    for (int line = 0; m_stepsDue > 0 && !m_ended; ++line) {
        --m_stepsDue;
        if (line < kMaxLinesPerFrame) {
            runLine();
        } else {
            // The 1001st line in a row lands here: its step is handed to a timer, so the loop runs
            // dry and the frame can go on.
            after(0, [this] { NextStep(); });
        }
    }
    m_stepping = false;
    if (m_ended) finish();
}

void VeskViewer::runLine() {
    const std::string keyword = m_script.keyword();
    m_ended = keyword.empty();
    if (m_ended) return;

    traceLine("%s", keyword.c_str());
    if (const Handler handler = handlerOf(keyword)) {
        (this->*handler)();
    } else {
        m_script.skipArguments();
        NextStep();
    }
}

void VeskViewer::finish() {
    unscheduleUpdate();
    // Moving the callback out first keeps it alive while it removes the viewer, and rules out a
    // second call.
    if (const auto onEnd = std::exchange(m_onEnd, nullptr)) onEnd();
}

void VeskViewer::onTouchEnded(const Touch&) {
    if (!m_waitingForTap) return;
    // Cleared before NextStep(), because the lines that it runs may wait for a tap again.
    m_waitingForTap = false;
    discard(m_cursor);
    NextStep();
    if (!m_ended && !m_nextSound.empty()) m_playAudio(m_nextSound, false);
}

void VeskViewer::DelayDialogue() {
    after(lastFloatArgument(), [this] { NextStep(); });
}

void VeskViewer::SettingSpawn() {
    m_runOn = toFlag(m_script.lastArgument());
    NextStep();
}

void VeskViewer::ExecuteScript() {
    const std::string file = m_resourcePath + m_script.lastArgument() + ".txt";
    // The line has been read by now, so the caller later resumes below it. A file that cannot be
    // read gives an empty script, and the caller simply goes on.
    if (m_script.call(readScript(file))) {
        NextStep();
    } else {
        // Going on could take for ever, and until the end the player cannot reach the screen below.
        logLine("script %s calls itself without end", file.c_str());
        // No step is asked for, but the loop in NextStep() sees the flag and finish() runs, so the
        // end callback still comes.
        m_ended = true;
    }
}

void VeskViewer::OnBGM() {
    m_musicFile = m_script.argument();
    // The middle argument is not used, but has to be read to reach the loop flag.
    m_script.argument();
    m_playAudio(m_resourcePath + m_musicFile, toFlag(m_script.lastArgument()));
    NextStep();
}

void VeskViewer::OffBGM() {
    m_script.lastArgument();
    // What stops is the file that OnBGM() remembered, not the one on this line.
    m_stopAudio(m_resourcePath + m_musicFile);
    NextStep();
}

void VeskViewer::EffectSound() {
    // Read in a statement of its own, since the order in which call arguments are evaluated is not
    // fixed.
    const std::string file = m_script.argument();
    m_playAudio(m_resourcePath + file, toFlag(m_script.lastArgument()));
    NextStep();
}

void VeskViewer::OffEffectSound() {
    m_stopAudio(m_resourcePath + m_script.lastArgument());
    NextStep();
}

}  // namespace orbit
