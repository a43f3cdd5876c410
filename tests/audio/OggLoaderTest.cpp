/*
 * Downloads a file twice through a COggLoader against a fake local server, first cut short and
 * then whole. The loading bar and the end callback are watched while the director is stepped by
 * hand.
 */
#include "audio/OggLoader.h"

#include <gtest/gtest.h>

#include "platform/core/Files.h"
#include "platform/scene/Director.h"
#include "tests/support/FakeServer.h"
#include "tests/support/Pump.h"
#include "tests/support/TempFolder.h"

namespace orbit::test {
namespace {

// Ten steps of 0.1 s make up the second.
void runOneSecond() {
    for (int frame = 0; frame < 10; ++frame) {
        settle();
        Director::get().step(0.1f);
        Director::get().endFrame();
    }
}

TEST(OggLoader, KeepsItsBarUpAfterAnErrorAndFadesItWhenTheFileIsIn) {
    const TempFolder folder;
    FakeServer& server = FakeServer::get();
    int ends = 0;
    Scene* scene = make<Scene>();
    LoadingBar* bar = scene->addChild(make<LoadingBar>());
    COggLoader* loader = scene->addChild(make<COggLoader>(bar, [&](COggLoader*) { ++ends; }));
    Director::get().replaceScene(scene);

    // 5000 bytes arrive and 15000 are missing, so the bar must stand at 5000 / 20000 = 25 percent.
    server.answer("/cut.ogg", {.body = std::string(5000, 'x'), .missingBytes = 15000});
    loader->startLoading(server.url("/cut.ogg"), folder / "song.ogg", "song");
    runOneSecond();
    EXPECT_EQ(bar->percent(), 25);
    EXPECT_EQ(bar->opacity(), 255);
    EXPECT_TRUE(loader->isDownloading());

    server.answer("/whole.ogg", {.body = "music"});
    loader->startLoading(server.url("/whole.ogg"), folder / "song.ogg", "song");
    runOneSecond();
    EXPECT_EQ(bar->percent(), 100);
    EXPECT_EQ(bar->opacity(), 0);
    EXPECT_FALSE(loader->isDownloading());
    // The callback has run once for two downloads, so the broken one did not count as an end.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(files::read(folder / "song.ogg"), "music");
    Director::get().shutDown();
}

}  // namespace
}  // namespace orbit::test
