/*
 * Creates the shared player on the first call and returns the same one afterwards.
 */
#include "audio/AudioPlayer.h"

namespace orbit {

CAudioPlayer* CAudioPlayer::getInstance() {
    static CAudioPlayer shared;
    return &shared;
}

}  // namespace orbit
