/*
 * Builds actions: callables that get a node and the time passed, and return nothing while they run
 * or the time left over once they end. sequence() hands that rest to the next step, so a chain
 * does not lose part of a frame at each joint. Timed actions rest on tween(), which turns time
 * into progress. Progress and start values live inside the closures, so an action that is to run
 * again has to be copied before it starts.
 */
#include "platform/scene/Action.h"

#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"

namespace orbit {
namespace {

using Left = std::optional<float>;

Action instant(std::function<void(Node&)> effect) {
    return [effect = std::move(effect)](Node& node, float dt) -> Left {
        effect(node);
        return dt;
    };
}

/// Changes a property from whatever it is when the action starts.
template <class Value, class Get, class Set>
Action change(float seconds, Value target, Get get, Set set, Ease ease) {
    // The start value is read in the first frame, not when the action is built, so it includes
    // what earlier steps of a sequence did.
    auto apply = [=, start = std::optional<Value>()](Node& node, float progress) mutable {
        if (!start) start = std::invoke(get, node);
        std::invoke(set, node, mix(*start, target, progress));
    };
    return act::tween(seconds, std::move(apply), std::move(ease));
}

/// Adds to a property step by step, which leaves room for other changes of it.
template <class Value, class Get, class Set>
Action add(float seconds, Value amount, Get get, Set set, Ease ease) {
    auto apply = [=, done = 0.f, expected = std::optional<Value>(), start = Value{}](Node& node,
                                                                                     float progress) mutable {
        // Counting from the start while nothing else interferes keeps rounding errors from piling up.
        const Value now = std::invoke(get, node);
        // When moving by 100 from 0, half the way gives 50. If something else then adds 10, the 60
        // found here moves the start to 10, and the action ends at 110.
        if (now != expected) start = now - amount * done;
        done = progress;
        expected = start + amount * progress;
        std::invoke(set, node, *expected);
    };
    return act::tween(seconds, std::move(apply), std::move(ease));
}

}  // namespace

namespace ease {

Ease in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Ease out(float rate) {
    return [rate](float t) { return 1 - std::pow(1 - t, rate); };
}

Ease inOut(float rate) {
    return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

// Goes below 0 at first, about -0.08 at t = 0.3, so the value backs away from its target before it
// moves there.
float backIn(float t) { return t * t * (2.7f * t - 1.7f); }
float backOut(float t) { return 1 - backIn(1 - t); }
// Ends a little above 1, at about 1.0005; tween() applies exactly 1 at the end without asking the
// ease.
float elasticOut(float t) { return 1 - std::exp2(-10 * t) * std::cos(radians(1200 * t)); }
// Touches 1 where the cosine is zero, at t * t = 1/7, 3/7, 5/7 and 1; the other factors make the
// bounces lower and lower.
float bounceOut(float t) { return 1 - std::abs(std::cos(radians(630 * t * t))) * (1 - t * t) * std::exp2(-3 * t * t); }
// 1023 is 2 to the 10th less 1, which makes the curve end at 1.
float expoIn(float t) { return (std::exp2(10 * t) - 1) / 1023; }
float expoOut(float t) { return 1 - expoIn(1 - t); }
float sineIn(float t) { return 1 - std::cos(radians(90 * t)); }
float sineOut(float t) { return std::sin(radians(90 * t)); }
float sineInOut(float t) { return (1 - std::cos(radians(180 * t))) / 2; }

}  // namespace ease

namespace act {

// `next` survives between frames, so a finished step is not called again. With 0.1 to spend and
// 0.07 left by one step, the next gets 0.07 in the same frame. An empty sequence ends at once and
// uses no time.
Action sequence(std::vector<Action> steps) {
    return [steps = std::move(steps), next = size_t{0}](Node& node, float dt) mutable -> Left {
        for (; next < steps.size(); ++next) {
            const Left left = steps[next](node, dt);
            if (!left) return std::nullopt;
            dt = *left;
        }
        return dt;
    };
}

// Ends with its slowest part, hence the least rest: parts that leave 0.07 and 0.02 in the last
// frame give 0.02. Finished parts are emptied in the loop and erased after it, as erasing inside
// would upset the iteration.
Action together(std::vector<Action> parts) {
    return [parts = std::move(parts)](Node& node, float dt) mutable -> Left {
        float least = dt;
        for (Action& part : parts) {
            if (const Left left = part(node, dt)) least = std::min(least, *left), part = nullptr;
        }
        std::erase(parts, nullptr);
        return parts.empty() ? Left(least) : std::nullopt;
    };
}

// The copies are taken before the action has run, so each starts afresh. A negative count gives an
// empty sequence.
Action repeat(Action action, int times) { return sequence(std::vector(std::max(times, 0), action)); }

// `action` is never run itself and serves as the fresh copy for each `round`. A round of 0.04 in a
// frame of 0.1 ends twice, and the third gets the last 0.02. As this never ends, steps after it in
// a sequence are not reached.
Action forever(Action action) {
    return [action, round = action](Node& node, float dt) mutable -> Left {
        for (Left left = round(node, dt); left; left = round(node, dt)) {
            round = action;
            if (*left >= dt) break;  // A round that takes no time runs once a frame.
            dt = *left;
        }
        return std::nullopt;
    };
}

Action delay(float seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

Action after(float seconds, std::function<void()> function) {
    return sequence({delay(seconds), call(std::move(function))});
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

Action tween(float seconds, std::function<void(Node&, float)> apply, Ease ease) {
    // Sixty frames of a float 1/60 s have to make one second.
    constexpr double kSlack = 1e-5;
    // The sum is a double to keep the error of many small steps low. A duration of 0 goes straight
    // to the end, so nothing is divided by it. The slack can end the action just before its time,
    // which would make the rest negative without the clamp.
    return [=, apply = std::move(apply), ease = std::move(ease), elapsed = 0.0](Node& node, float dt) mutable -> Left {
        elapsed += dt;
        if (elapsed + kSlack < seconds) {
            const auto progress = static_cast<float>(elapsed / seconds);
            apply(node, ease ? ease(progress) : progress);
            return std::nullopt;
        }
        apply(node, 1);
        return std::clamp(static_cast<float>(elapsed - seconds), 0.f, dt);
    };
}

Action moveTo(float seconds, Vec2 position, Ease ease) {
    return change(seconds, position, &Node::position, &Node::setPosition, std::move(ease));
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    return add(seconds, offset, &Node::position, &Node::setPosition, std::move(ease));
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
    return change(
        seconds, scale, &Node::scale, [](Node& node, Vec2 value) { node.setScale(value); }, std::move(ease));
}

Action scaleTo(float seconds, float scale, Ease ease) { return scaleTo(seconds, {scale, scale}, std::move(ease)); }

Action rotateBy(float seconds, float degrees, Ease ease) {
    return add(seconds, degrees, &Node::rotation, &Node::setRotation, std::move(ease));
}

Action fadeTo(float seconds, int opacity, Ease ease) {
    const auto set = [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); };
    return change(seconds, static_cast<float>(opacity), &Node::opacity, set, std::move(ease));
}

Action fadeIn(float seconds) { return fadeTo(seconds, 255); }

Action fadeOut(float seconds) { return fadeTo(seconds, 0); }

Action blink(float seconds, int times) {
    // Hidden in the first half of each period and visible in the second: with 3 times, hidden
    // until 1/6 and shown until 1/3. At the end the node gets back the visibility it started with.
    return tween(seconds, [times, before = std::optional<bool>()](Node& node, float progress) mutable {
        if (!before) before = node.isVisible();
        node.setVisible(progress == 1 ? *before : std::fmod(progress * times, 1.f) > 0.5f);
    });
}

// The camera starts straight in front, which leaves the node as it is. At a tilt of 60 and a turn
// of 0 it stands at (0.87, 0, 0.5), and the node appears half as wide. The lower bound on `level`
// prevents a division by zero when the camera is right above.
Action orbit(float seconds, float tilt, float turn) {
    return tween(seconds, [=](Node& node, float progress) {
        const float zenith = radians(tilt * progress), azimuth = radians(turn * progress);
        const float x = std::sin(zenith) * std::cos(azimuth), y = std::sin(zenith) * std::sin(azimuth);
        const float z = std::cos(zenith);
        // The camera at (x, y, z) keeps the y axis upright; these are the node's axes on its picture.
        const float level = std::max(std::hypot(x, z), 1e-4f);
        node.setWarp({{z / level, -x * y / level}, {0, level}, {}});
    });
}

Action animate(std::vector<Rect> cells, float secondsPerCell) {
    // Computed before the cells are moved into the closure, which leaves this vector unusable.
    const float seconds = secondsPerCell * cells.size();
    return tween(seconds, [cells = std::move(cells)](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || cells.empty()) return;
        // With 4 cells, a progress of 0.5 shows index 2. A progress of 1 would give index 4, so it
        // is held at 3.
        sprite->setTextureRect(cells[std::min(static_cast<size_t>(progress * cells.size()), cells.size() - 1)]);
    });
}

// On a node of another type nothing changes, but the time passes all the same.
Action progressTo(float seconds, float percent) {
    return tween(seconds, [percent, start = std::optional<float>()](Node& node, float progress) mutable {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        if (!timer) return;
        if (!start) start = timer->percent();
        timer->setPercent(mix(*start, percent, progress));
    });
}

}  // namespace act
}  // namespace orbit
