#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/input/Input.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "storyviewer/ScriptReader.h"

namespace orbit {

/// Plays a tutorial or story script over a screen, and takes every touch while it is there. The script starts when
/// the viewer enters the running scene. Its commands are described in docs/scripts.md.
class VeskViewer : public Node {
public:
    using PlayAudio = std::function<void(const std::string& file, bool loop)>;
    using StopAudio = std::function<void(const std::string& file)>;

    /// Null for a script that was played before. From now on it counts as played, watched to the end or not.
    static VeskViewer* create(const std::string& scriptFile, const std::string& fontFile);

    /// The folder of every file that a command names.
    void SetResourceSearchPath(const std::string& folder) { m_resourcePath = folder + "/"; }
    /// Called once, when the outermost script has ended. It may remove the viewer.
    void SetEndCallback(std::function<void()> callback) { m_onEnd = std::move(callback); }
    /// Played after each tap that advances the script.
    void SetNextSound(const std::string& file) { m_nextSound = file; }
    void SetPlayingAudioFunction(PlayAudio play) { m_playAudio = std::move(play); }
    void SetOffAudioFunction(StopAudio stop) { m_stopAudio = std::move(stop); }

    /// Runs lines up to the first that waits. Asked for by a line that is running, it takes effect when that returns.
    void NextStep();
    /// The typewriter.
    void update(float dt) override;

protected:
    virtual bool initWithScript(const std::string& scriptFile, const std::string& fontFile);
    virtual bool onTouchBegan(const Touch&) { return isVisible(); }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch& touch);
    void onEnter() override { NextStep(); }

private:
    using Handler = void (VeskViewer::*)();
    enum Depth { kWindowZ = 11, kDialogueZ = 12 };

    static Handler handlerOf(const std::string& keyword);
    void runLine();
    void finish();

    // Dialogue: VeskViewerDialogue.cpp
    void ShowDialogue();
    void WaitDialogue();
    void ContinueDialogue();
    void NewLine();
    void ClearDialogue();
    void SetFontSize();
    void SetLineSpace();
    void SetLinePosition();
    void SetFontColor();
    void SetLineWidth();
    void SetLineHeight();
    void SetHorizontalAlignment();
    void SetCursor();
    void makeDialogue(const std::string& text);
    void showCursor();

    // Pictures and the window: VeskViewerPictures.cpp
    void CreateSprite();
    void DeleteSprite();
    void DeleteAllSprite();
    void ChangeFace();
    void FadeInObject();
    void FadeOutObject();
    void ScaleObject();
    void MoveToObject();
    void CreateWindow();
    void ShowWindow();
    void HideWindow();
    Node* picture(const std::string& name) const;
    void animate(Node* target, Action action, bool wait);

    // Flow and sound: VeskViewer.cpp
    void DelayDialogue();
    void SettingSpawn();
    void ExecuteScript();
    void OnBGM();
    void OffBGM();
    void EffectSound();
    void OffEffectSound();

    float floatArgument() { return toFloat(m_script.argument()); }
    float lastFloatArgument() { return toFloat(m_script.lastArgument()); }

    template <class T>
    static void discard(Ref<T>& node) {
        if (node) node->removeFromParent();
        node = nullptr;
    }

    ScriptReader m_script;
    std::string m_resourcePath;
    int m_stepsDue = 0;
    bool m_stepping = false;
    bool m_ended = false;
    bool m_waitingForTap = false;
    bool m_runOn = false;  // Picture animations do not hold up the script.
    std::function<void()> m_onEnd;
    std::shared_ptr<TouchListener> m_listener;

    Ref<Label> m_dialogue;
    TextStyle m_style;  // Of the next label; the one on screen keeps its own.
    Vec2 m_textPosition{40, 200};
    size_t m_letterIndex = 0;  // The next letter to reveal.
    float m_elapsed = 0;
    bool m_lineBroken = false;
    Ref<Sprite> m_cursor;
    Ref<Sprite> m_cursorTemplate;

    Size m_visibleSize;
    Ref<Sprite> m_window;
    std::map<std::string, Ref<Node>> m_pictures;
    std::string m_lastPictureFile;

    std::string m_nextSound;
    std::string m_musicFile;
    PlayAudio m_playAudio = [](const std::string&, bool) {};
    StopAudio m_stopAudio = [](const std::string&) {};
};

}  // namespace orbit
