/*
 * Drives the ad example scene by its buttons instead of playing the game. The constructor picks
 * the scene before the launch and waits for its init button. The tests then load and show ads in
 * turn and read the outcome from texts, lamps and banners.
 */
#include "playthrough/support/playthrough.h"

#include <QQuickItem>

namespace tavrin::cindra {
namespace {

class AdvertisingExample : public test::Playthrough {
public:
    AdvertisingExample() {
        SetSetting("ads", "fillInterstitial", true);
        Options.Scene = "AdvertisingExample";
        Launch();
        WaitFor("init");
    }

    bool IsLit(const std::string& format) { return Find(format + "/lamp")->property("color") == QColor(Qt::green); }
};

TEST_F(AdvertisingExample, LoadsAndShowsAdsByHand) {
    // Pressed before init on purpose: the request is turned down with a message, and the same
    // button works after init.
    Tap("rewarded/load");
    EXPECT_TRUE(ShowsText("Advertising manager no inited"));
    Tap("init");
    Tap("banner/show");
    Tap("rewarded/load");
    WaitFor("houseBanner");
    EXPECT_TRUE(IsLit("rewarded"));
    EXPECT_FALSE(IsLit("interstitial"));
    Screenshot("ads-example");

    Tap("rewarded/show");
    Step(4s);
    Tap("houseAd/close");
    EXPECT_TRUE(ShowsText("Rewarded confirmed. Placement:rewarded adunit:unit-rewarded"));
    // Showing has used up the loaded ad, so the lamp goes out again.
    EXPECT_FALSE(IsLit("rewarded"));
}

TEST_F(AdvertisingExample, TheOverlayStepsThroughThePlacementsAndHidesTheKey) {
    Tap("init");
    Tap("tester");
    EXPECT_TRUE(ShowsText("SdkKey: ****-key"));
    Tap("adTester/preload");
    Tap("adTester/play");
    EXPECT_TRUE(IsShown("houseBanner"));
    Screenshot("ads-tester");

    Tap("adTester/next");
    // Moving on to the next placement takes down the banner of the one before.
    EXPECT_FALSE(IsShown("houseBanner"));
    EXPECT_TRUE(ShowsText("placement: 1 - interstitial - Interstitial"));
    Tap("adTester/preload");
    Tap("adTester/debugger");
    WaitFor("mediationDebugger");
    EXPECT_TRUE(ShowsText("Loaded: unit-interstitial"));
    Screenshot("ads-debugger");
}

} // namespace
} // namespace tavrin::cindra
