/*
 * Checks how the cross promo banner spot shares the screen with the network's banner: which
 * creative it shows, where a tap leads, and when it gives way. The creatives have to be in the
 * remote config before Start, since the spot works from them once the ads are running.
 */
#include "game/ads/ads_fixture.h"

namespace tavrin::cindra {
namespace {

// Files the variations under "banner", the id with which the fixture builds its own spot.
CrossPromoConfig BannerCreatives(std::vector<CrossPromoPointVariation> variations) {
    return {1, {{"banner", std::move(variations)}}};
}

TEST_F(Ads, ACreativeWithoutATemplateIsPassedOverAndOneWithoutALinkOpensTheFallback) {
    Tracking.RemoteConfig.CrossPromoConfig = BannerCreatives(
        {{"Unknown.banner", "", "", "", 1000, "Android"}, {"Lettrabo.words_banner", "Tiles", "", "", 1, "Android"}});
    // Without a network banner the creative is the one on screen, so its text can be looked for
    // and tapped.
    SetSetting("ads", "fillBanner", false);
    SetSetting("crossPromo", "fallbackLink", "https://fallback.example/");
    Start();
    EXPECT_TRUE(ShowsText("Try Tiles"));
    EXPECT_THAT(Log.Messages(pelk::LogLevel::Warning), testing::Contains(testing::HasSubstr("Unknown.banner")));

    Tap("crossPromoBanner/creative");
    EXPECT_THAT(OpenedUrls, testing::ElementsAre("https://fallback.example/"));
    EXPECT_EQ(Tracking.Last("game_ad_click")["ad_type"], "banner_cross");
    EXPECT_TRUE(Tracking.Ads.FocusFromAds);
}

TEST_F(Ads, ASpotWithoutCreativesRetiresAndLeavesTheNetworkBannerAlone) {
    // The only variation is for iOS, which leaves this spot nothing to show.
    Tracking.RemoteConfig.CrossPromoConfig = BannerCreatives({{"Lettrabo.words_banner", "", "", "", 1, "iOS"}});
    Start();
    EXPECT_EQ(Banner.UnitID(), "");
    EXPECT_TRUE(IsShown("houseBanner"));
    EXPECT_THAT(Tracking.Names(), testing::Not(testing::Contains("game_ad_load_failed")));
}

TEST_F(Ads, ASecondSpotCannotTakeOrReleaseAnId) {
    // Built and destroyed at once under an id that Banner already holds. Had its end released the
    // id, Banner would have none after Start.
    std::make_unique<CrossPromoBannerPlacement>("banner", Templates, Manager, Tracking.RemoteConfig).reset();
    Start();
    EXPECT_NE(Banner.UnitID(), "");
}

TEST_F(Ads, AChangeOfReachabilityLeavesAHiddenBannerHidden) {
    Start();
    Policy.HandleConsoleVisibility(true);
    // Both directions are tried, since losing and regaining the connection could each bring a
    // banner back.
    for (const bool online : {false, true}) {
        emit Internet.OnConnectionStatusChange(online);
        EXPECT_FALSE(IsShown("houseBanner") || IsShown("crossPromoBanner"));
    }
    Policy.HandleConsoleVisibility(false);
    EXPECT_TRUE(IsShown("houseBanner"));
}

} // namespace
} // namespace tavrin::cindra
