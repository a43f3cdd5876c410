/*
 * Draws nodes in a headless host and reads the result back from screenshots. Most tests use one
 * picture whose quarters all differ, so that turning, flipping, clipping and blending each show as
 * a four-letter string. Positions are in points with y upwards, while image rows count downwards.
 * The remaining tests check loading, line breaking, the choice of font faces and timelines.
 */
#include "platform/core/Settings.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "tests/stage/Stage.h"

namespace orbit {
namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class Drawing : public Stage {
protected:
    /// "quarters.png": 40 points square; red and green on top, blue and nothing below.
    Drawing() {
        // The base class is built first, so `folder` is ready to take the picture. The clear
        // quarter lets whatever lies beneath show through.
        Image image = Image::blank(40, 40);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) image.at(x, y) = y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kClear);
        }
        image.savePng(folder / "quarters.png");
    }

    template <class T>
    T* at(Vec2 position, T* node) {
        scene().addChild(node)->setPosition(position);
        return node;
    }

    /// The four quarters around a point, in reading order: a colour's first letter, or '.' for black.
    std::string around(Vec2 centre, float pixelsPerPoint = 1) {
        const Image frame = host.screenshot(pixelsPerPoint).value();
        std::string seen;
        // Five points off the centre is well inside each 20-point quarter, so smoothing or
        // rounding at the edges does not matter.
        for (const Vec2 offset : {Vec2{-5, 5}, {5, 5}, {-5, -5}, {5, -5}}) {
            const Vec2 pixel = (centre + offset) * pixelsPerPoint;
            const Color c = frame.at(static_cast<int>(pixel.x), frame.height - static_cast<int>(pixel.y));
            // Red counts 1, green 2 and blue 4, so red with green is 3, a 'y', and all three are
            // 7, a 'w'.
            seen += ".rgybmcw"[(c.r > 200) + 2 * (c.g > 200) + 4 * (c.b > 200)];
        }
        return seen;
    }
};

TEST_F(Drawing, PicturesStandUprightTurnClockwiseAndAreCutFromTheTopLeft) {
    Sprite* sprite = at({100, 100}, make<Sprite>("quarters.png"));
    EXPECT_EQ(around({100, 100}), "rgb.");
    EXPECT_EQ(around({100, 100}, 1.69f), "rgb.");
    // A clockwise quarter turn takes blue from bottom left to top left, red to top right and green
    // to bottom right.
    sprite->setRotation(90);
    EXPECT_EQ(around({100, 100}), "br.g");
    sprite->setRotation(0);
    sprite->setFlipX(true);
    EXPECT_EQ(around({100, 100}), "gr.b");
    // The rectangle's y counts from the top of the picture, so this is the green quarter and not
    // the clear one below it.
    at({200, 100}, make<Sprite>("quarters.png", Rect{20, 0, 20, 20}));
    EXPECT_EQ(around({200, 100}), "gggg");
}

TEST_F(Drawing, ChildrenDrawByZAndLightAddsUpWithoutBreakingTheBatch) {
    Sprite* parent = at({100, 100}, make<Sprite>("quarters.png"));
    // At z -1 the white layer is drawn behind its own parent and shows only through the clear
    // quarter.
    parent->addChild(make<ColorLayer>(kWhite, Size{40, 40}), -1);
    EXPECT_EQ(around({100, 100}), "rgbw");
    Sprite* light = at({100, 100}, make<Sprite>("quarters.png"));
    light->setFlipX(true);
    light->setBlend(Blend::Additive);
    // The flipped light adds green to red and red to green, both yellow, nothing to blue, and blue
    // to white, which stays white.
    EXPECT_EQ(around({100, 100}), "yybw");
    EXPECT_EQ(host.list().batches().size(), 1u);
}

TEST_F(Drawing, StencilsNestAndInvert) {
    const auto stencil = [](Rect rect) {
        auto* shape = make<DrawNode>();
        shape->addRect(rect, kGreen);
        return shape;
    };
    // The outer node keeps all but the top left and the inner one keeps the top half, which leaves
    // the top right. The second sprite hangs on the outer node alone and regains the bottom: the
    // inner stencil must be undone once its children are drawn.
    Node* notTopLeft = at({100, 100}, make<ClippingNode>(stencil({-20, 0, 20, 20}), true));
    notTopLeft->addChild(make<ClippingNode>(stencil({-20, 0, 40, 20})))->addChild(make<Sprite>("quarters.png"));
    EXPECT_EQ(around({100, 100}), ".g..");
    notTopLeft->addChild(make<Sprite>("quarters.png"));
    EXPECT_EQ(around({100, 100}), ".gb.");
}

TEST_F(Drawing, ProgressTimersShowTheirShare) {
    const TexturePtr picture = textures::load("quarters.png");
    // Three quarters of a clockwise sweep from the top leave out the top left. The bar grows
    // upwards from the bottom, so half of it is the lower half.
    at({100, 100}, make<ProgressTimer>(picture, ProgressTimer::Kind::Radial))->setPercent(75);
    at({200, 100}, make<ProgressTimer>(picture, ProgressTimer::Kind::Bar, Vec2{0, 0}, Vec2{0, 1}))->setPercent(50);
    EXPECT_EQ(around({100, 100}), ".gb.");
    EXPECT_EQ(around({200, 100}), "..b.");
}

TEST_F(Drawing, PagesAreMarkedUnlessTheMarksAreTurnedOff) {
    auto* pages = at({0, 0}, make<PageView>(Size{200, 100}));
    for (int page = 0; page < 2; ++page) pages->addChild(make<Panel>(Size{200, 100}));
    const auto markOfTheOpenPage = [&] {
        const Image frame = host.screenshot().value();
        // The marks stand near the bottom edge; this is 13 rows above the lowest, just left of the
        // middle of a 200-point page.
        return frame.at(89, frame.height - 1 - 13);
    };
    EXPECT_EQ(markOfTheOpenPage(), kWhite);
    pages->showMarks(false);
    EXPECT_EQ(markOfTheOpenPage().r, 0);
}

TEST_F(Drawing, ARenderTextureAndACaptureComeOutUpright) {
    Sprite* source = make<Sprite>("quarters.png");
    // Anchored at its bottom left, the source fills the texture; anchored at its centre it would
    // lie mostly outside.
    source->setAnchor({0, 0});
    at({100, 100}, make<Sprite>(renderToTexture(*source, source->size())));
    EXPECT_EQ(around({100, 100}), "rgb.");

    Director::get().captureScreen("capture.png", say("saved"));
    // The capture and its callback are done only once a frame has run.
    frames(1);
    EXPECT_EQ(said, "saved");
    EXPECT_EQ(Image::decode(files::read("capture.png").value()).value().at(95, 640 - 105), kRed);
}

TEST_F(Drawing, WhatIsMissingOrMalformedGivesNull) {
    for (const char* file : {"bad.png", "bad.ttf", "bad.csb"}) files::write(folder / file, "{ rubbish");
    // This one is valid JSON with a word for a frame number; the next embeds itself and must be
    // refused, not followed for ever.
    files::write(folder / "track.csb", R"({"anim": {"opacity": [["soon", 1]]}})");
    files::write(folder / "loop.csb", R"({"type": "embed", "file": "loop.csb"})");
    for (const char* file : {"bad.png", "absent.png"}) EXPECT_EQ(make<Sprite>(file), nullptr) << file;
    for (const char* file : {"bad.ttf", "absent.ttf"}) EXPECT_EQ(make<Label>("a", TextStyle{file}), nullptr) << file;
    for (const char* file : {"bad.csb", "track.csb", "loop.csb", "absent.csb"}) EXPECT_EQ(loadLayout(file), nullptr);

    // Each request gets its own answer, in the order asked, even for a file asked for twice.
    for (const char* file : {"quarters.png", "bad.png", "quarters.png"}) {
        textures::loadAsync(file, [&](const TexturePtr& texture) { said += texture ? "+" : "-"; });
    }
    frames(3);
    EXPECT_EQ(said, "+-+");
}

// Indices count characters, not bytes, and include spaces and both halves of "\r\n", so 'b' is 3.
// Korean breaks at spaces. Five kana of 20 would fit in 102, but "。" may not begin a line, so "お"
// goes down with it at 4. A word too long for a line is cut, here at 5.
TEST_F(Drawing, LabelsBreakWhereEachLanguageAllows) {
    // The first letter of each line.
    const std::pair<const char*, std::vector<size_t>> cases[] = {
        {"orbit tune orbit", {0, 11}}, {"궤도를 도는 음악", {0, 4}}, {"あいうえお。かき", {0, 4}}, {"a\r\nb", {0, 3}},
        {"WWWWWWWW", {0, 5}},
    };
    for (const auto& [text, expected] : cases) {
        const Label* label = make<Label>(text, TextStyle{.fontSize = 20, .box = {102, 0}});
        std::vector<size_t> starts;
        for (size_t i = 0; i < label->letterCount(); ++i) {
            if (label->letterBox(i) && label->letterBox(i)->x == 0) starts.push_back(i);
        }
        EXPECT_EQ(starts, expected) << text;
    }
}

struct LanguageFaces {
    std::string language;
    std::vector<std::string> families;  // Of 骨, 한, あ and A, as each face names itself.
};

class Faces : public Stage, public testing::WithParamInterface<LanguageFaces> {};

TEST_P(Faces, DrawTheLanguagesOwnLettersFromItsFaceAndLatinFromPlay) {
    // The language must be set before the layout is made, as it decides which face each letter
    // comes from.
    settings::set("language", GetParam().language);
    for (const char* font : {kTextFont, kDisplayFont}) {
        const TextLayout layout("骨한あA", {.font = font});
        std::vector<std::string> families;
        for (const auto& letter : layout.letters()) families.push_back(letter.glyph.font->family());
        EXPECT_EQ(families, GetParam().families) << font;
    }
}

// The last argument names each case after its language; names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    In, Faces,
    testing::Values(LanguageFaces{"en", {"WenQuanYi Micro Hei", "WenQuanYi Micro Hei", "WenQuanYi Micro Hei", "Play"}},
                    // The Japanese face has no Hangul.
                    LanguageFaces{"ja", {"IPAexGothic", "WenQuanYi Micro Hei", "IPAexGothic", "Play"}},
                    LanguageFaces{"ko", {"NanumGothic", "NanumGothic", "NanumGothic", "Play"}}),
    [](const auto& info) { return info.param.language; });

TEST_F(Drawing, ATimelinePlaysOnAnyNodeAndOpacityCascadesThroughALayout) {
    files::write(folder / "part.csb", R"({"children": [{"type": "sprite", "name": "dot", "image": "quarters.png"}]})");
    files::write(folder / "whole.csb", R"({"children": [{"type": "embed", "file": "part.csb", "pos": [100, 100]}]})");
    files::write(folder / "moves.csb", R"({"children": [{"name": "dot", "anim": {"x": [[10, 0], [70, 60]]}},
                                                        {"name": "absent", "anim": {"x": [[0, 1]]}}]})");
    Node* root = scene().addChild(loadLayout("whole.csb"));
    const Node* dot = root->findDescendant("dot");
    // Between frames 10 and 70, x is the frame less 10, so frame 20 gives 10 at once. After 25
    // more the loop of 20 has wrapped to frame 25, and x is 15. Played from 40 without a loop, it
    // rests at 60, which the embedding's 100 makes 160.
    playFrames(root, "moves.csb", FrameRange{20, 40}.looped());
    EXPECT_EQ(dot->position().x, 10);
    frames(25);
    EXPECT_NEAR(dot->position().x, 15, 0.01);
    playFrames(root, "moves.csb", {40});
    frames(100);
    EXPECT_EQ(around({160, 100}), "rgb.");
    root->setOpacity(0);
    EXPECT_EQ(around({160, 100}), "....");
}

}  // namespace
}  // namespace orbit
