#pragma once

#include <string>

#include "platform/input/Input.h"

namespace orbit {

/// A button's press, release and cancel animations: ranges of the timeline of `csb`, played on the button's effect
/// node in place of whatever that was doing. A null node is skipped.
class CUiEffect {
public:
    static void touchBeginButtonEffect(Node* node, const std::string& csb);
    static void touchEndButtonEffect(Node* node, const std::string& csb);
    static void touchCancel(Node* node, const std::string& csb);

    /// The sign-in buttons keep their effects in higher ranges, and fall back to an idle loop.
    static void touchBeginLoginButtonEffect(Node* node, const std::string& csb);
    static void touchEndLoginButtonEffect(Node* node, const std::string& csb);
    static void touchLoginCancel(Node* node, const std::string& csb);

    /// Whichever of the three goes with `event`.
    static void play(TouchEvent event, Node* node, const std::string& csb);
    static void playLogin(TouchEvent event, Node* node, const std::string& csb);
};

}  // namespace orbit
