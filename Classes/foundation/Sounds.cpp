/*
 * Maps a Sound to the path of its Ogg file, with the voices in a folder of their own. The switch
 * goes by name, so it does not depend on the numbers of the enum. The results are string literals,
 * which live as long as the program and are not to be freed.
 */
#include "foundation/Sounds.h"

namespace orbit {

const char* soundFile(Sound sound) {
    // There is no default case, so a compiler that checks switches over enums can report a new
    // Sound that has no file yet.
    switch (sound) {
        case Sound::CountFormProgress: return "count_formprogress.ogg";
        case Sound::DashboardMenu: return "dashboard_menu.ogg";
        case Sound::Entrance: return "entrance.ogg";
        case Sound::ErrorMessage: return "error_message.ogg";
        case Sound::MainButton: return "main_button.ogg";
        case Sound::MusicSelect: return "music_select.ogg";
        // Two sounds share this file, so a path does not lead back to a single Sound.
        case Sound::NoteSound:
        case Sound::SecondNoteSound: return "note_sound_1.ogg";
        case Sound::OptionButton: return "option_button.ogg";
        case Sound::PopupButton: return "popup_button.ogg";
        case Sound::Result: return "result.ogg";
        case Sound::SelectChartLevel: return "select_chartlevel.ogg";
        case Sound::SlideChangeScene: return "slide_changescene.ogg";
        case Sound::StoreItemSelect: return "store_itemselect.ogg";
        case Sound::Ready: return "ready.ogg";
        case Sound::ProgressComplete: return "progress_complete.ogg";
        // The number in a voice's name is that of its file, not its enum value: Voice167 has the
        // value 215.
        case Sound::Voice167: return "Voice/167.ogg";
        case Sound::Voice116: return "Voice/116.ogg";
        case Sound::Voice114: return "Voice/114.ogg";
        case Sound::Voice153: return "Voice/153.ogg";
        case Sound::Voice123: return "Voice/123.ogg";
        case Sound::Voice139: return "Voice/139.ogg";
        case Sound::Voice124: return "Voice/124.ogg";
        case Sound::Voice97: return "Voice/97.ogg";
        case Sound::Voice98: return "Voice/98.ogg";
        case Sound::Voice109: return "Voice/109.ogg";
        case Sound::Voice102: return "Voice/102.ogg";
        case Sound::Voice103: return "Voice/103.ogg";
        case Sound::Voice92: return "Voice/92.ogg";
        case Sound::Voice101: return "Voice/101.ogg";
        case Sound::Voice79: return "Voice/79.ogg";
        case Sound::Voice96: return "Voice/96.ogg";
        case Sound::Voice112: return "Voice/112.ogg";
        case Sound::Voice113: return "Voice/113.ogg";
        case Sound::Voice127: return "Voice/127.ogg";
        case Sound::Voice131: return "Voice/131.ogg";
        case Sound::Voice132: return "Voice/132.ogg";
        case Sound::Voice133: return "Voice/133.ogg";
        case Sound::Voice125: return "Voice/125.ogg";
    }
    // Reached by a number cast to Sound that matches no enumerator, such as 199. Test for null
    // before making a std::string of the result.
    return nullptr;
}

}  // namespace orbit
