#pragma once

namespace orbit {

/// The interface sounds and voices that CGameOption::playSound plays.
enum class Sound {
    CountFormProgress = 200,
    DashboardMenu,
    Entrance,
    ErrorMessage,
    MainButton,
    MusicSelect,
    NoteSound,
    OptionButton,
    PopupButton,
    Result,
    SelectChartLevel,
    SlideChangeScene,
    StoreItemSelect,
    Ready,
    ProgressComplete,
    Voice167,
    Voice116,
    Voice114,
    Voice153,
    Voice123,
    SecondNoteSound,
    Voice139,
    Voice124,
    Voice97,
    Voice98,
    Voice109,
    Voice102,
    Voice103,
    Voice92,
    Voice101,
    Voice79,
    Voice96,
    Voice112,
    Voice113,
    Voice127,
    Voice131,
    Voice132,
    Voice133,
    Voice125,
};

/// Null for a value that is no sound.
const char* soundFile(Sound sound);

/// Source ids in the audio layer of the sounds that the launch preloads for the play.
struct PreloadedSounds {
    int firstNoteHit = -1;
    int secondNoteHit = -1;
    int pauseButton = -1;
    int battleEnd = -1;
    int countIn = -1;
    int countInVoice = -1;
    int winVoice = -1;
    int loseVoice = -1;
    int fullComboVoice = -1;
    int loadingComplete = -1;
};

}  // namespace orbit
