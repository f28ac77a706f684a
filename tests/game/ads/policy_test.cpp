/*
 * Drives the advertising policy through its rules: which callbacks a moment runs, when an ad is
 * held back, what replaces a missing one, how failed loads are retried and which tables of ads
 * points are taken. The tests set the fill switches and flags first, then call Start, offer
 * moments with Try and end ads with CloseAd. Time is moved in two ways: Step lets the engine run,
 * while SetDate shifts the date that cool-downs are measured by.
 */
#include "engine/files.h"
#include "engine/preferences.h"
#include "game/ads/ads_fixture.h"

namespace tavrin::cindra {
namespace {

using enum AdsReason;

// The order of the callbacks differs from moment to moment, but "closed" is in each list, so a
// game that waits for it goes on.
TEST_F(Ads, EveryMomentWithoutAnInterstitialRunsItsCloseCallback) {
    SetSetting("ads", "fillInterstitial", false);
    Start(R"({"Reason": 2, "Type": 2, "Active": false, "Reward": ["5"]},
             {"Reason": 3, "Type": 4, "Active": true},
             {"Reason": 1, "Type": 3, "Active": true})");

    EXPECT_EQ(Try(AtLoad), "complete closed reward() ");
    EXPECT_EQ(Try(Settings), "complete closed reward(5) ");
    EXPECT_EQ(Try(NewGameStart), "failed complete closed ");
    EXPECT_EQ(Try(RestartGame), "failed closed complete reward() ");
    EXPECT_EQ(Try(LevelComplete), "complete closed ");
    // Only interstitials lack a fill, so the rewarded ad of this entry did open. Closing it at
    // once counts as a failed show.
    EXPECT_TRUE(CloseAd());
    EXPECT_EQ(Tracking.Last("game_ad_show_failed")["ad_type"], "rewarded") << "it was closed early";
}

TEST_F(Ads, AnInterstitialWaitsForItsCoolDownAndForTheFirstSessionToEnd) {
    Start(R"({"Reason": 1, "Type": 2, "Active": true, "TimeOut": 30})");
    // The check for "closed" covers both outcomes: the callback has to come whether an ad was
    // shown or not.
    const auto showsAd = [this] {
        Try(LevelComplete);
        const bool shown = CloseAd();
        EXPECT_THAT(Callbacks, testing::HasSubstr("closed"));
        return shown;
    };
    const auto moveClock = [](int seconds) { Clock::Instance().SetDate(Clock::Instance().UtcNow().addSecs(seconds)); };

    // With ads off for the first session the moment is refused; once the session no longer counts
    // as the first, the same moment shows one.
    Tracking.RemoteConfig.FirstSessionAdsEnabled = false;
    EXPECT_FALSE(showsAd());
    Tracking.Game.FirstSession = false;
    EXPECT_TRUE(showsAd());
    // 28 seconds fall short of the 30, and 2 more reach them. The refused attempt in between must
    // not restart the wait, or only 2 seconds would have passed.
    moveClock(28);
    EXPECT_FALSE(showsAd());
    moveClock(2);
    EXPECT_TRUE(showsAd());
    // A day back puts the last show in the future. Taken at its word, that would block ads for a
    // day and 30 seconds.
    moveClock(-86'400);
    EXPECT_TRUE(showsAd());
}

TEST_F(Ads, ARewardedAdIsRefusedRightAfterAnotherButNotWhenTheClockWasSetBack) {
    // Otherwise an interstitial could stand in for the refused rewarded ad.
    SetSetting("ads", "fillInterstitial", false);
    Start();
    Try(GetShuffle);
    CloseAd();
    EXPECT_EQ(Try(GetShuffle), "failed complete closed ");
    EXPECT_FALSE(CloseAd());

    // A stored time ahead of the clock is what remains after the clock is set back; it must not
    // count as a recent ad.
    Preferences::Instance().SetString("RewardedTimeUtc", "12/18/2031 10:13:05");
    Try(GetShuffle);
    // The ad has to run for a while before it is closed, or the reward is not given.
    Step(3.5s);
    EXPECT_TRUE(CloseAd());
    EXPECT_EQ(Callbacks, "complete closed reward(1) ");
}

TEST_F(Ads, AnInterstitialStandsInForAMissingRewardedAdAndCompletesTheMomentOnce) {
    SetSetting("ads", "fillRewarded", false);
    Start(R"({"Reason": 11, "Type": 3, "Active": true, "WaitAdsLoad": true})");
    // The reward comes while the interstitial is still open, and "closed" has to wait for the
    // player.
    EXPECT_EQ(Try(GetHelpHint), "complete reward(3) ");
    EXPECT_TRUE(CloseAd());
    // The point itself now names the type that was shown, not the one in the table.
    EXPECT_EQ(Policy.GetAdsPoint(GetHelpHint)->Type, AdsType::Interstitial);

    EXPECT_EQ(Try(GetShuffle), "complete reward() ") << "a reward of nothing";
    EXPECT_TRUE(CloseAd());
    // Closing adds "closed" alone; a second "complete" or "reward" would pay the player twice.
    EXPECT_EQ(Callbacks, "complete reward() closed ");
}

TEST_F(Ads, AnAdThatFailsToShowOrExpiresIsLoadedAgain) {
    // Ads still load, but showing them fails, so the moment has to end without one.
    SetSetting("ads", "failDisplay", true);
    Start();
    EXPECT_EQ(Try(LevelComplete), "complete reward() closed ");
    EXPECT_TRUE(Policy.IsInterstitialReady());

    // Sent straight from the adapter. The ad is gone at once, and its replacement is there only
    // after Settle.
    emit Adapter.OnInterstitialExpired({.AdUnit = "unit-interstitial"});
    EXPECT_FALSE(Policy.IsInterstitialReady());
    Settle();
    EXPECT_TRUE(Policy.IsInterstitialReady());

    EXPECT_EQ(Try(GetShuffle), "complete closed ");
    // Goes just past the first retry wait of two seconds.
    Step(2.1s);
    EXPECT_TRUE(Policy.IsRewardReady());
}

TEST_F(Ads, ABannerQueryIsReportedWithTheReasonItWasMadeFor) {
    SetSetting("ads", "fillBanner", false);
    Start();
    ASSERT_NE(Banner.UnitID(), "") << "a creative loads with every query";
    // Long enough for one retry after the first two-second wait, but not for the next one of four
    // seconds.
    Step(2.1s);

    std::vector<std::string> queries;
    // The prefix lets both "banner" and "banner_cross" through and drops the other ad types.
    for (const auto& event : Tracking.Events)
        if (event.Name == "game_ad_query" && event["ad_type"].starts_with("banner"))
            queries.push_back(event["ad_type"] + " " + event["reason"]);
    EXPECT_THAT(queries, testing::ElementsAre("banner init_app", "banner_cross init_app", "banner load_failed",
                                              "banner_cross load_failed"));
}

TEST_F(Ads, OnceAdsAreOffNothingLetsTheBannerBack) {
    Start();
    ASSERT_TRUE(IsShown("houseBanner"));
    Tracking.Ads.NoAds = true;
    Policy.SwitchAdsOff();
    // Hiding the console is what normally brings the banner back, so that call comes last.
    for (const bool consoleShown : {true, false})
        Policy.HandleConsoleVisibility(consoleShown);
    Policy.ShowBanner();
    emit Internet.OnConnectionStatusChange(true);
    Settle();

    EXPECT_FALSE(IsShown("houseBanner") || IsShown("crossPromoBanner"));
    EXPECT_THAT(Tracking.Ads.Save(), testing::IsSupersetOf({"CanShowBanner,False", "NoAds,True"}));
}

TEST_F(Ads, AStartTakesTheBannerFlagFromTheAdsOffFlag) {
    // As an earlier version saved it after the ads-off reward.
    Tracking.Ads.Load(std::vector<std::string>{"CanShowBanner,True", "NoAds,True"});
    // The flags loaded above contradict each other, and the start settles it: NoAds wins and
    // CanShowBanner is cleared.
    Start();
    EXPECT_FALSE(Tracking.Ads.CanShowBanner);
    EXPECT_FALSE(IsShown("houseBanner") || IsShown("crossPromoBanner"));
}

TEST_F(Ads, FailedLoadsOfEveryKindBackOff) {
    std::map<sdk::AdFormat, std::vector<int>> waits;
    std::map<sdk::AdFormat, Seconds> lastFailure;
    // The connection ends with this object. It is declared after the maps, so it goes before them
    // and the lambda cannot write to a destroyed map.
    const QObject listener;
    QObject::connect(&Mediation, &sdk::IAdMediation::OnAdLoadFailed, &listener, [&](sdk::AdFormat format) {
        const auto now = Clock::Instance().GameTime();
        // exchange stores the new time and returns the previous one. A format's first failure is
        // measured from zero, which gives the leading 0 in its list.
        waits[format].push_back(qRound((now - std::exchange(lastFailure[format], now)).count()));
    });
    for (const char* fill : {"fillBanner", "fillInterstitial", "fillRewarded"})
        SetSetting("ads", fill, false);
    Start();
    // The waits add up to 0 + 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 seconds. The next failure would
    // come near 254, so each list ends at eight.
    Step(195s);

    ASSERT_EQ(waits.size(), 3);
    for (const auto& [format, seconds] : waits)
        EXPECT_THAT(seconds, testing::ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
}

TEST_F(Ads, SwitchedOffAdsAreSimulated) {
    Start();
    Policy.SetAdsEnabled(false);
    EXPECT_FALSE(IsShown("houseBanner"));
    // The player still gets the reward, though no ad opens.
    EXPECT_EQ(Try(GetHelpHint), "reward(3) complete closed ");
    EXPECT_EQ(Try(LevelComplete), "closed complete reward() ");
    EXPECT_FALSE(CloseAd());
    Policy.SetAdsEnabled(true);
    EXPECT_TRUE(IsShown("houseBanner"));
}

TEST_F(Ads, ATableReplacesOnlyTheEntriesThatItNames) {
    // Reason 8 is named twice and the later entry counts, hence 5 and not 4. The shuffle entry is
    // not named and keeps its default.
    Start(R"({"Reason": 8, "Compare": ["4"]}, {"Reason": 14}, {"Reason": 8, "Compare": ["5"]}, {"Reason": 12})");
    EXPECT_EQ(Policy.GetUndoRewardCount(), "5");
    EXPECT_EQ(Policy.GetShuffleRewardCount(), "1");
    EXPECT_THROW(Policy.GetHintRewardCount(), std::out_of_range);
    EXPECT_EQ(Policy.GetAdsPoint(AtLoad), nullptr);
    EXPECT_THAT(Log.Messages(), testing::Contains("no ads point in dictionary adsPoints").Times(1));
}

TEST_F(Ads, ABadTableOrCacheIsLoggedAndTheCurrentTableStays) {
    const auto cache = Paths().Data / "AdsPoints.json";
    // A folder that is not empty stands where the cache file belongs, so the cache cannot be
    // written, yet the table still has to take effect.
    std::filesystem::create_directories(cache / "in-the-way");
    Start(R"({"Reason": 8, "Compare": ["5"]})");
    std::filesystem::remove_all(cache);
    ReplaceFile(cache, "{broken");

    // The first text has the wrong outer type. The second has a good entry before a bad one, and
    // its 9 must not be taken. The empty one leaves only the broken cache.
    for (const char* text : {"[]", R"({"AdsPoints": [{"Reason": 8, "Compare": ["9"]}, {"Reason": "x"}]})", ""}) {
        Tracking.RemoteConfig.AdsPoints = text;
        Policy.LoadAdsPoints();
        EXPECT_EQ(Policy.GetUndoRewardCount(), "5") << text;
    }
    // One message for the cache that could not be written at the start, and one for each of the
    // three texts.
    EXPECT_THAT(Log.Messages(), testing::Contains(testing::HasSubstr("the ads points")).Times(4));
}

TEST_F(Ads, ANumberThatNoIntHoldsExactlyOrANegativeCoolDownLeavesTheTableAndItsCache) {
    const auto cache = Paths().Data / "AdsPoints.json";
    const auto table = [](std::string_view entry) {
        // Doubled braces are literal ones for fmt. The entry under test follows a valid one that
        // switches NewGameStart off, so a table taken in part would show.
        return fmt::format(R"({{"ConfigId": "c8", "AdsPoints": [{{"Reason": 3, "Active": false}}, {{{}}}]}})", entry);
    };
    // Gives the exception texts of logged errors; an error without an exception is left out.
    const auto refusals = [this] {
        std::vector<std::string> reasons;
        for (const auto& event : Log.Events())
            if (event.Level == pelk::LogLevel::Error && event.Exception)
                reasons.push_back(event.Exception->Message);
        return reasons;
    };
    // The table that has to survive: config c7 with a cool-down of 30, also written to the cache.
    Tracking.RemoteConfig.AdsPoints = R"({"ConfigId": "c7", "AdsPoints": [{"Reason": 8, "Type": 2, "TimeOut": 30}]})";
    Policy.LoadAdsPoints();
    Settle();
    const auto cached = ReadFile(cache);
    ASSERT_TRUE(cached);

    // 4294967304 is 2^32 + 8, which a cast to 32 bits would take for MoveUndo.
    for (const char* entry :
         {R"("Reason": 8, "TimeOut": 1e12)", R"("Reason": 8, "TimeOut": -2147483649)", R"("Reason": 8, "TimeOut": 2.5)",
          R"("Reason": 8, "TimeOut": true)", R"("Reason": 4294967304, "TimeOut": 1)", R"("Reason": 8.5)",
          R"("Reason": 8, "Type": 1e12)", R"("Reason": 8, "Type": 18446744073709551615)",
          R"("Reason": 8, "TimeOut": -5)"}) {
        Tracking.RemoteConfig.AdsPoints = table(entry);
        // Without this the refusals of earlier entries would be counted again.
        Log.Clear();
        Policy.LoadAdsPoints();
        Settle();
        EXPECT_EQ(Policy.GetAdsPoint(MoveUndo)->TimeOut, 30) << entry;
        // False here would mean that the valid first entry of a refused table had slipped in.
        EXPECT_TRUE(Policy.GetAdsPoint(NewGameStart)->Active) << entry;
        EXPECT_EQ(Policy.GetAdsPointConfigId(), "c7") << entry;
        EXPECT_EQ(ReadFile(cache), cached) << entry;
        EXPECT_THAT(refusals(), testing::ElementsAre(testing::HasSubstr("not a whole number"))) << entry;
    }

    // Whole numbers are taken in any notation, up to the limits of an int.
    Tracking.RemoteConfig.AdsPoints = table(R"("Reason": 8.0, "Type": 2e0, "Active": true, "TimeOut": 2147483647)");
    Policy.LoadAdsPoints();
    Settle();
    EXPECT_EQ(Policy.GetAdsPoint(MoveUndo)->TimeOut, 2147483647);
    // The same first entry now counts, because the whole table was accepted.
    EXPECT_FALSE(Policy.GetAdsPoint(NewGameStart)->Active);
    EXPECT_THAT(ReadFile(cache).value_or(""), testing::HasSubstr(R"("TimeOut": 2147483647)"));
}

} // namespace
} // namespace tavrin::cindra
