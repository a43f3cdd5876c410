/*
 * Puts widgets into an empty scene, lets time pass with run() and checks what their nodes then
 * show. Numbers are read back through drawn(), which turns a node tree into text such as "7@0",
 * and faces are compared as screenshots through largestDifference(). Moving widgets are checked by
 * position at chosen moments, so the expected values rest on the widgets' speeds, widths and
 * delays and have to change with them.
 */
#include <gmock/gmock.h>

#include "foundation/AvatarDB.h"
#include "foundation/CommonLayer.h"
#include "foundation/FaceSystem.h"
#include "foundation/GameOption.h"
#include "foundation/JsonFile.h"
#include "foundation/LightEffect.h"
#include "foundation/MultiNumber.h"
#include "foundation/Number.h"
#include "foundation/Screen.h"
#include "foundation/TouchFilter.h"
#include "foundation/UiEffect.h"
#include "platform/core/Format.h"
#include "platform/scene/Label.h"
#include "platform/ui/Layout.h"
#include "tests/foundation/EmptyScreen.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Widgets = test::EmptyScreen;

const std::string kDigits = "section-num-32pt-";  // 24 points wide
const std::string kBlank = kDigits + "0b.png";

/// The visible pictures of a number from left to right, each as "name@x".
std::vector<std::string> drawn(const Node& number) {
    // Sorting by x makes the order of the children irrelevant, and a multimap keeps two pictures
    // that share a position.
    std::multimap<float, std::string> pictures;
    for (Node* place : number.children()) {
        // A place with an image of its own is the picture; one without holds its candidates as
        // children. Either way the place's position counts, not the child's.
        for (Node* sprite : place->image().empty() ? place->children() : std::vector{place}) {
            // Cuts the 17 characters of kDigits off, so "section-num-32pt-0b.png" becomes
            // "0b.png". An image name shorter than that would make substr() throw.
            if (sprite->isVisible()) pictures.emplace(place->position().x, sprite->image().substr(kDigits.size()));
        }
    }
    std::vector<std::string> row;
    for (const auto& [x, file] : pictures)
        row.push_back(format("%s@%d", file.substr(0, file.find('.')).c_str(), int(x)));
    return row;
}

// The largest gap in one colour channel of one pixel: (10, 20, 30) against (12, 20, 5) gives 25.
// The size of a bounds the loop, so b needs at least as many pixels.
int largestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color p = a.pixels[i], q = b.pixels[i];
        largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return largest;
}

TEST_F(Widgets, AnIntegerGrowsToTheLeft) {
    const auto show = [](int value, bool zeroFill) {
        auto* number = make<CMultiNumber>();
        number->SetNumber(kDigits, 3, value, kBlank, zeroFill);
        return drawn(*number);
    };
    // The last digit stays at 0 and each further one lies 24 points to the left. Three places are
    // a minimum, not a limit: the fourth digit lands at -72.
    EXPECT_THAT(show(1204, true), ElementsAre("1@-72", "2@-48", "0@-24", "4@0"));
    EXPECT_THAT(show(7, true), ElementsAre("0b@-48", "0b@-24", "7@0"));
    // A negative value is drawn as 0, with the other places blank.
    EXPECT_THAT(show(-5, true), ElementsAre("0b@-48", "0b@-24", "0@0"));
    // Without zero fill, a value of 0 draws no picture at all.
    EXPECT_THAT(show(0, false), IsEmpty());
    EXPECT_EQ(show(9999999, false).size(), 7u);
}

TEST_F(Widgets, ADecimalIsCutAndKeepsItsOnesDigit) {
    const auto show = [](float value, int fractionDigits) {
        auto* number = make<CMultiNumberFloat>();
        number->SetNumber(kDigits, 2, value, kDigits + "dot.png", kDigits + "per.png", fractionDigits, kBlank, true);
        return drawn(*number);
    };
    // 9.67 is cut to 9.6, not rounded to 9.7. The dot is narrower than a digit: it lies 21 points
    // left of the first fraction digit and 15 right of the ones digit.
    EXPECT_THAT(show(9.67f, 1), ElementsAre("0b@-84", "9@-60", "dot@-45", "6@-24", "per@0"));
    // As a float 98.7 is stored slightly below 98.7, so cutting the exact stored value would show
    // a 6. The 7 has to survive.
    EXPECT_THAT(show(98.7f, 1), ElementsAre("9@-84", "8@-60", "dot@-45", "7@-24", "per@0"));
    // The second fraction digit pushes the dot and all before it 24 points further left. The ones
    // digit shows as a real 0, while the empty tens place gets the blank.
    EXPECT_THAT(show(0.05f, 2), ElementsAre("0b@-108", "0@-84", "dot@-69", "0@-48", "5@-24", "per@0"));
}

TEST_F(Widgets, ACountWaitsRisesAndStopsAtItsTarget) {
    auto* number = scene().addChild(make<CMultiNumber>());
    number->SetNumberAnimation(kDigits, 4, 1000, kBlank, true);
    number->RunAnimation(1, 0.5f);
    run(0.45f);
    EXPECT_EQ(number->text(), "0");
    run(0.55f);
    // One second has passed: half a second of waiting and half of the one-second count, hence 500
    // of 1000. The tolerance of 20 equals 0.02 seconds of counting.
    EXPECT_NEAR(std::stoi(number->text()), 500, 20);
    run(0.6f);
    EXPECT_EQ(number->text(), "1000");

    number->SetNumberAnimation(kDigits, 4, 42, kBlank, true);
    // With no duration and no delay the target shows at once, before another frame runs.
    number->RunAnimation(0, 0);
    EXPECT_EQ(number->text(), "42");
}

TEST_F(Widgets, TheFilterPassesOneFingerAtATime) {
    std::vector<int> passed;
    TouchListener content;
    // Records the finger and returns false, so the listener does not claim the touch.
    content.began = [&](const Touch& finger) { return passed.push_back(finger.id), false; };
    const auto listening = input::listen(1, content);
    auto* filter = scene().addChild(make<TouchFilter>());

    // Finger 2 lands while 1 is down and is held back. Finger 3 is held back as well, because 2 is
    // still down after 1 has gone: blocked fingers count too. Finger 4 passes once all have left
    // and the filter is on again.
    for (int finger : {1, 2}) touch(TouchEvent::Began, finger);
    touch(TouchEvent::Ended, 1);
    touch(TouchEvent::Began, 3);
    for (int finger : {2, 3}) touch(TouchEvent::Cancelled, finger);
    filter->enableTouch(false);
    tap();
    filter->enableTouch(true);
    touch(TouchEvent::Began, 4);
    EXPECT_THAT(passed, ElementsAre(1, 4));
}

TEST_F(Widgets, AButtonGlowsUntilItIsLetGo) {
    const std::string file = "yes_button_fx.csb";
    Node* effect = scene().addChild(loadLayout(file));
    // Both ways of letting go have to end the glow. The second round reuses the node, so it also
    // shows that a faded effect can start again.
    for (TouchEvent end : {TouchEvent::Ended, TouchEvent::Cancelled}) {
        CUiEffect::touchBeginButtonEffect(effect, file);
        run(2);
        EXPECT_GT(effect->find("glow")->opacity(), 100);
        CUiEffect::play(end, effect, file);
        run(2);
        EXPECT_EQ(effect->find("glow")->opacity() + effect->find("ripple")->opacity(), 0);
    }
}

TEST_F(Widgets, EveryInterfaceSoundAndEveryFaceIsBaked) {
    // Steps through the numbers between the two sounds, ends included. Results are ignored here,
    // as missingAssets() collects the failures for one check at the end.
    for (int id = int(Sound::CountFormProgress); id <= int(Sound::Voice125); ++id)
        files::findAsset(soundFile(Sound(id)));
    const Json::Value catalogue = readJsonFile("server/avatars.json");
    // An empty catalogue would let the loop below pass without looking at one avatar.
    ASSERT_GE(catalogue.size(), 11u);
    for (const Json::Value& entry : catalogue) {
        const AvatarUnit avatar = CAvatarDB().makeAvatar("", CAvatarDB::idText(entry["idx"].asInt()), 0);
        for (auto file : {avatar.getFileNameLarge(), avatar.getFileNameSmall(), avatar.getFileNameProfile()}) {
            files::findAsset(file);
        }
        for (int face = kFaceNeutral; face <= kFaceSpecial; ++face) {
            EXPECT_TRUE(CFaceSystem::getInstance()->getFaceSprite(avatar.characterId(), face)) << avatar.id;
        }
    }
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

TEST_F(Widgets, FaceDataIsScaledToTheBody) {
    std::filesystem::create_directory(folder / "avatar_res");
    files::write(
        folder / "avatar_res/chara_all_face.json",
        R"({"CharData": [{"Id": 0, "Width": 1024, "Height": 1280, "FaceData": [{"Id": 1, "x": 100, "y": 200}]}]})");
    files::setRoot(folder.path());
    files::addSearchPath(ORBITUNE_RES_DIR);

    const CFaceSystem& faces = *CFaceSystem::getInstance();
    // The data counts y from the top and is halved: x is 100 / 2 = 50, y is (1280 - 200) / 2 =
    // 540.
    EXPECT_EQ(faces.getFaceSprite(0, 1)->position(), (Vec2{50, 540}));
    auto* body = make<Sprite>();
    // The data has no face 2, so the body comes back as it was.
    EXPECT_EQ(faces.getFullSprite(body, 0, 2, false), body);
    EXPECT_EQ(faces.getFullSprite(nullptr, 0, 1, false), nullptr);
}

TEST_F(Widgets, AFaceJoinsItsBodyWithoutASeamEvenWhileFading) {
    const auto shot = [&](int face, bool bake) {
        auto* body = make<Sprite>(AvatarUnit().getFileNameLarge());
        Sprite* avatar = CFaceSystem::getInstance()->getFullSprite(body, 0, face, bake);
        avatar->setPosition({568, 320});
        // At half opacity a face laid over the body would blend twice and stand out, which full
        // opacity would hide.
        avatar->setOpacity(128);
        scene().removeAllChildren();
        scene().addChild(avatar);
        return host.screenshot().value();
    };
    const Image bare = shot(-1, false);
    for (bool bake : {false, true}) {
        // The neutral face has to vanish into the bare body, while the laugh has to differ
        // clearly. Without the second check, a face that is never drawn would pass.
        EXPECT_LT(largestDifference(bare, shot(kFaceNeutral, bake)), 16) << bake;
        EXPECT_GT(largestDifference(bare, shot(kFaceLaugh, bake)), 64) << bake;
    }
}

TEST_F(Widgets, TheBackdropScrollsAndBlinksUntilToldNotTo) {
    auto* backdrop = scene().addChild(make<CCommonLayer>());
    const std::vector<Node*> parts = backdrop->children();
    const Node *line = parts[2], *secondText = parts[parts.size() - 2];
    run(15);
    // At 80 points a second the line has moved 1200 in 15 seconds, 64 more than its turn of 1136,
    // so it stands at 1704 - 64 = 1640.
    EXPECT_NEAR(line->position().x, 1.5 * 1136 - (15 * 80 - 1136), 3);

    backdrop->visibleText(true);
    int changes = 0;
    // Stops after two changes, or when the line reaches the left edge, so a text that never blinks
    // fails the test instead of hanging it.
    for (bool shown = true; changes < 2 && line->position().x > 0; run(0.5f)) {
        changes += std::exchange(shown, secondText->isVisible()) != secondText->isVisible();
    }
    EXPECT_EQ(changes, 2);
    backdrop->visibleText(false);
    for (int second = 0; second < 12; ++second, run(1)) EXPECT_FALSE(secondText->isVisible());
    EXPECT_THAT(files::missingAssets(), IsEmpty());
}

// Two copies of the title follow each other through the panel, one title's width apart, at 50 points a second.
TEST_F(Widgets, ALongTitleScrollsAsABandOfTwoCopies) {
    Node* panel = scene().addChild(make<Node>());
    panel->setSize({200, 40});
    auto* title = panel->addChild(make<Label>("A title that is much too long for its panel"));
    const float width = title->size().width;
    ASSERT_GT(width, 200);
    ASSERT_TRUE(startMarquee(title, "TitleSub"));
    const Node* copy = panel->findChild("TitleSub");
    EXPECT_EQ(copy->position().x, width);
    // Half a turn: a title 400 wide takes 4 seconds to reach -200, with its copy at 200.
    run(0.5f * width / 50);
    EXPECT_NEAR(title->position().x, -width / 2, 2);
    EXPECT_NEAR(copy->position().x, width / 2, 2);
    // A second into the next turn.
    run(0.5f * width / 50 + 1);
    EXPECT_NEAR(title->position().x, -50, 2);
    EXPECT_NEAR(copy->position().x, width - 50, 2);
    stopMarquee(title, "TitleSub");
    run(0);
    EXPECT_EQ(panel->findChild("TitleSub"), nullptr);
}

TEST_F(Widgets, TheLightSweepsDownAndStartsAgainAfterItsDelay) {
    auto* light = scene().addChild(make<CLightEffect>("ui/glow.png"));  // 128 points high
    const Node* band = light->children().front();
    light->runEffect(128, 1);
    run(0.5f);
    // The band is 16 of the picture's 128 points high and crosses from 64 to -64 in one second, so
    // it passes 0 after half of it.
    EXPECT_EQ(band->size().height, 16);
    EXPECT_NEAR(band->position().y, 0, 3);
    run(1.4f);
    // At 1.9 seconds the band still waits at the bottom. The next sweep begins at 2.0, and at 2.2
    // it has come down from 64 to about 38.
    EXPECT_NEAR(band->position().y, -64, 3);
    run(0.3f);
    EXPECT_GT(band->position().y, 32);
}

}  // namespace
}  // namespace orbit
