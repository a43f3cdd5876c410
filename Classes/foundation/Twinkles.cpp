/*
 * Keeps small pale squares twinkling on a backdrop. fill() adds the first ones; a square waits,
 * lights up while drifting, fades and is then handed to `onFaded`. A handler that calls renew()
 * puts a new one in its place, which keeps their number steady.
 */
#include "foundation/Twinkles.h"

#include <cstdlib>

#include "foundation/Screen.h"
#include "platform/scene/Scene.h"

namespace orbit::twinkles {
namespace {

constexpr int kCount = 40, kZ = 1, kBrightest = 170;
constexpr Size kSize{32, 32}, kBand{kScreenSize.width, 160};
constexpr Color kPale{162, 205, 223, 0};
constexpr float kPhaseSeconds = 0.5f;

/// One of `count` values, `step` apart, from 0 up.
float randomSteps(float count, float step = 1) { return static_cast<float>(lrand48() % std::lround(count)) * step; }

// 150 steps of 0.05 end at 7.45, so this gives -7.5 to -0.05.
float randomDrift() { return randomSteps(150, 0.05f) - 7.5f; }

void add(Node* layer, Reset onFaded) {
    Node* square = layer->addChild(make<ColorLayer>(kPale, kSize), kZ);
    square->setAnchor(kAnchorCentre);
    square->setPosition({randomSteps(kBand.width), randomSteps(kBand.height)});
    // From 0 to 2.49 seconds, so that the squares do not light up together. Both sequences share
    // it, and both then last three phases.
    const Action wait = act::delay(randomSteps(250, 0.01f));
    square->runAction(act::sequence({wait, act::moveBy(3 * kPhaseSeconds, {randomDrift(), randomDrift()})}));
    square->runAction(act::sequence({wait, act::fadeTo(kPhaseSeconds, kBrightest), act::delay(kPhaseSeconds),
                                     act::fadeOut(kPhaseSeconds), act::call([=] { onFaded(layer, square); })}));
}

}  // namespace

void fill(Node* backdrop, Reset onFaded) {
    Node* layer = nodeAt(backdrop, "Squares");
    if (!layer) layer = backdrop;
    for (int i = 0; layer && i < kCount; ++i) add(layer, onFaded);
}

void renew(Node* layer, Node* square, Reset onFaded) {
    // The square may be gone after this, so nothing below uses it.
    square->removeFromParent();
    add(layer, onFaded);
}

}  // namespace orbit::twinkles
