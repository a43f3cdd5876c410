#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Geometry.h"

namespace orbit {

class Node;

/// Something that happens to a node over time. An action is a value: a copy of one that has not run is a fresh one.
/// It is called with the time that has passed and, when it is over, answers how much of that it did not need.
using Action = std::function<std::optional<float>(Node& node, float dt)>;

/// Reshapes the progress 0 to 1 of a change. Empty is linear.
using Ease = std::function<float(float)>;

namespace ease {

Ease in(float rate = 2);
Ease out(float rate = 2);
Ease inOut(float rate = 2);
float backIn(float t);
float backOut(float t);
float elasticOut(float t);
float bounceOut(float t);
float expoIn(float t);
float expoOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);

}  // namespace ease

namespace act {

Action sequence(std::vector<Action> steps);
/// Side by side, until the last is over.
Action together(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

Action delay(float seconds);
Action call(std::function<void()> function);
/// A delay, then a call.
Action after(float seconds, std::function<void()> function);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

/// Calls `apply` with the progress in each frame, and with exactly 1 at the end.
Action tween(float seconds, std::function<void(Node&, float progress)> apply, Ease ease = {});

Action moveTo(float seconds, Vec2 position, Ease ease = {});
/// Moves that overlap add up.
Action moveBy(float seconds, Vec2 offset, Ease ease = {});
Action scaleTo(float seconds, Vec2 scale, Ease ease = {});
Action scaleTo(float seconds, float scale, Ease ease = {});
Action rotateBy(float seconds, float degrees, Ease ease = {});
Action fadeTo(float seconds, int opacity, Ease ease = {});
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Hides, then shows, `times` times; the node ends as visible as it began.
Action blink(float seconds, int times);
/// Shows the node as a camera would see it that starts in front of it and swings round it: by `tilt` degrees away
/// from the front, in a direction that itself turns by `turn` degrees.
Action orbit(float seconds, float tilt, float turn);

/// For a Sprite: shows the rectangles of its picture one after the other.
Action animate(std::vector<Rect> cells, float secondsPerCell);
/// For a ProgressTimer.
Action progressTo(float seconds, float percent);

}  // namespace act
}  // namespace orbit
