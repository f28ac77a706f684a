/*
 * Plays the game from launch to result screen and checks which ad, banner or house creative
 * appears, what it pays out and what the journals record. The fixture writes settings and saved
 * data first, because the game is launched only later, by Open or Launch. The tests then act
 * through taps, key presses or signals emitted on the game's own objects. Afterwards they compare
 * the screen, the live records such as AdsData, the opened URLs and the journal entries. Absence
 * is checked after a wait or a later event, so that a late ad would still be caught.
 */
#include "engine/audio.h"
#include "engine/display.h"
#include "engine/files.h"
#include "engine/lifecycle.h"
#include "engine/preferences.h"
#include "game/ads/advertising_controller.h"
#include "game/ads/cross_promo/cross_promo_video.h"
#include "game/core/ports/i_internet_manager.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "game/features/sound/sound_manager.h"
#include "platform/networking/http/i_http_client.h"
#include "playthrough/support/game_server.h"
#include "protocol/namespaces.h"
#include "sdk/ad_network/i_ad_mediation.h"

#include <tavrin/pelkplatform/protocol/auth/auth.pb.h>

#include <fstream>

namespace tavrin::cindra {
namespace {

using testing::Contains;

// Starts each test with interstitials filled, the reversed deal on disk and the privacy notice
// accepted. A test that needs other settings or saved values has to write them before it calls
// Open.
class WithAds : public test::Playthrough {
public:
    WithAds() {
        SetSetting("ads", "fillInterstitial", true);
        test::WriteDealFiles(Paths(), test::ReversedDeal());
        AddToUserData("GDPR,True");
    }

    void AddToUserData(const char* line) {
        // Appending keeps the lines already written, so a test can add its own key and value after
        // the constructor's GDPR line. The temporary stream is closed at the end of the statement,
        // which puts the line on disk before the launch.
        std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << line << '\n';
    }

    // Looks the logic and the view up on every call, so no reference to them is carried over a
    // Close and the next Open.
    test::TableDriver Player() { return {*this, Get<SolitaireLogic>(), Get<TableView>()}; }

    void Open() {
        LaunchToGame();
        WaitUntilGone("streakBar");
        Player().WaitForCards();
    }

    void AskForHintAd() {
        // With hints left the tap would spend one of them, so the stock is emptied first to make
        // the button turn to the ad.
        Get<AdsData>().AvaliableHints = 0;
        Tap("hud/hint");
    }

    // Emits the connection signal itself, so no server has to stop or start. The frames stepped
    // afterwards let the game act on the change before the caller checks it.
    void SetOnline(bool online) {
        emit Get<IInternetManager>().OnConnectionStatusChange(online);
        StepFrames();
    }

    // Entries without the field give an empty string, so the result has one value for each journal
    // entry, in journal order.
    std::vector<std::string> Journalled(const char* journal, const char* field) {
        std::vector<std::string> values;
        for (const auto& entry : ReadJournal(journal))
            values.push_back(entry.value(field, ""));
        return values;
    }
};

TEST_F(WithAds, OnlyAWatchedAdPaysForHints) {
    Open();
    Get<OptionsGameData>().Music = true;
    Get<SoundManager>().PlayMainMusic();
    // A count of 3 brings the five-ad milestone within reach of the two ads opened below.
    Preferences::Instance().SetInt("AdsWatched", 3);
    Screenshot("ads-banner");

    AskForHintAd();
    WaitFor("houseAd");
    Screenshot("ads-rewarded-counting");
    Tap("houseAd/close");
    // Leaves time for a reward that arrives late, so the zero checked next means that the ad
    // closed early paid nothing.
    Step(5s);
    EXPECT_EQ(Get<AdsData>().AvaliableHints, 0);
    // Asserted rather than expected: if the music had not come back after the first ad, its
    // silence during the second would prove nothing.
    ASSERT_TRUE(Audio::Instance().IsMusicAudible());

    AskForHintAd();
    WaitFor("houseAd");
    // Taken once the ad is up. Three seconds are then stepped and the value must be unchanged, so
    // the game clock stands during an ad while the game still counts as focused.
    const auto gameTime = Clock::Instance().GameTime();
    Step(3s);
    Screenshot("ads-rewarded-watched");
    EXPECT_FALSE(Audio::Instance().IsMusicAudible());
    EXPECT_EQ(Clock::Instance().GameTime(), gameTime);
    EXPECT_TRUE(Lifecycle::Instance().IsFocused());

    Tap("houseAd/continue");
    WaitUntilGone("houseAd");
    // The stock was set to 0, so the 3 found here is the reward of the watched ad alone.
    EXPECT_EQ(Get<AdsData>().AvaliableHints, 3);
    EXPECT_TRUE(Audio::Instance().IsMusicAudible());
    EXPECT_THAT(Journalled("attribution", "token"), Contains("token-5_video_ads_viewed"));
}

TEST_F(WithAds, AWinShowsOneInterstitialAndThenTheResultWithItsCreative) {
    Open();
    Player().WinQuickly();
    WaitFor("houseAd", 90s);
    // The ad comes before the result, which may appear only once Back has closed the ad.
    EXPECT_FALSE(IsShown("resultScreen"));
    PressBack();
    WaitFor("resultScreen");
    Step(4s);
    Screenshot("ads-result");
    EXPECT_TRUE(ShowsText("Play more games"));

    Tap("crossPromoSpot/creative");
    Tap("moreGames");
    // ElementsAre also fixes the order: the creative was tapped first and the button for more
    // games second.
    EXPECT_THAT(OpenedUrls, testing::ElementsAre(testing::EndsWith("words_card"), testing::EndsWith("more-games")));
    EXPECT_THAT(Journalled("analytics", "name"), Contains("result_cross_promo_click"));

    Tap("nextGame");
    WaitUntilGone("resultScreen");
    Player().WaitForCards();
    Player().WinQuickly();
    WaitFor("resultScreen", 90s);
    EXPECT_TRUE(IsShown("crossPromoSpot/creative"));
    // Two wins have been played by now, yet the journal holds a single call, so the second win
    // went to its result without an interstitial.
    EXPECT_THAT(Journalled("ads", "call"), Contains("ShowInterstitial").Times(1));
}

TEST_F(WithAds, NoAdOpensOnceTheAccountIsFoundRemoved) {
    Open();
    EXPECT_TRUE(IsShown("houseBanner"));
    Player().WinQuickly();
    // As an identification that the win's report needs finds it.
    proto::auth::Account removed;
    removed.set_gdpr_status(proto::auth::GDPR_STATUS_REMOVED);
    Get<pelk::IHttpClient>().IdentifyUserWithAccount(removed);
    WaitFor("accountDeleted");

    // As long as the other tests allow for an ad or result after a win, so an interstitial still
    // on its way would have turned up.
    Step(90s);
    Screenshot("ads-account-removed");
    EXPECT_TRUE(IsShown("accountDeleted"));
    EXPECT_FALSE(IsShown("houseAd"));
    EXPECT_FALSE(IsShown("houseBanner"));
    EXPECT_THAT(Journalled("ads", "call"), testing::Not(Contains("ShowInterstitial")));
}

TEST_F(WithAds, TheGameGoesOnWithoutFill) {
    // Interstitials are included because the fixture's constructor has switched their fill on.
    for (const char* fill : {"fillBanner", "fillInterstitial", "fillRewarded"})
        SetSetting("ads", fill, false);
    Open();
    EXPECT_TRUE(IsShown("crossPromoBanner"));

    AskForHintAd();
    Step(500ms);
    EXPECT_TRUE(ShowsText("No video right now"));

    Player().WinQuickly();
    WaitFor("resultScreen", 90s);
}

TEST_F(WithAds, ACreativeTakesTheBannersPlaceWhileOffline) {
    test::GameServer server(*this);
    Open();
    Step(2s);
    EXPECT_TRUE(IsShown("houseBanner"));
    EXPECT_FALSE(IsShown("crossPromoBanner"));

    server.Stop();
    WaitFor("crossPromoBanner");
    Screenshot("ads-offline-banner");
    EXPECT_FALSE(IsShown("houseBanner"));
    // The creative is as high as the banner it replaces, and the same 50 is expected after the
    // return, so the swap leaves the reserved height alone.
    EXPECT_EQ(Display::Instance().BannerHeight(), 50);
    Tap("crossPromoBanner/creative");
    EXPECT_THAT(OpenedUrls, testing::ElementsAre(testing::HasSubstr("lettrabo")));

    server.Restart();
    WaitFor("houseBanner");
    EXPECT_FALSE(IsShown("crossPromoBanner"));
    EXPECT_EQ(Display::Instance().BannerHeight(), 50);
    // The server is a local and is destroyed when the body ends, before the fixture's teardown, so
    // the game is closed while the server still exists.
    Close();
}

TEST_F(WithAds, AdsSwitchedOffInTheConsoleBringNeitherBannerBackOfflineOrOnline) {
    // The console entry is a toggle: the first call switches the ads off and the second switches
    // them on again.
    const auto switchAds = [this] {
        PressKey(Qt::Key_F12);
        WaitFor("debugConsole");
        ScrollTo("SwitchAds");
        Tap("SwitchAds");
        Tap("debugConsole/close");
        WaitUntilGone("debugConsole");
    };
    Options.Environment = "Dev";
    Open();
    WaitFor("houseBanner");
    switchAds();
    // Online comes last, so the banner can return after the second toggle without a further change
    // of connection.
    for (const bool online : {false, true}) {
        SetOnline(online);
        Step(1s);
        EXPECT_FALSE(IsShown("houseBanner") || IsShown("crossPromoBanner")) << online;
        EXPECT_EQ(Display::Instance().BannerHeight(), 0) << online;
    }
    Screenshot("ads-switched-off-online");

    switchAds();
    WaitFor("houseBanner");
    SetOnline(false);
    WaitFor("crossPromoBanner");
    EXPECT_FALSE(IsShown("houseBanner"));
}

TEST_F(WithAds, ASilentNetworkDoesNotHoldUpTheStart) {
    // Launch is used instead of Open, because the network has to be silenced before it reports
    // that it is initialized.
    Launch();
    auto& network = Get<sdk::IAdMediation>();
    // Qt drops signals emitted while an object is blocked and does not queue them, so unblocking
    // alone would bring nothing back. That is why OnSdkInitialized is emitted by hand further
    // down.
    network.blockSignals(true);
    WaitFor("hud", 10s);
    EXPECT_FALSE(IsShown("houseBanner"));
    EXPECT_EQ(Console.Count("Advertising was not initialized within 5 seconds"), 1);

    // Reported when it comes, late as it is.
    const auto reported = [this] {
        return std::ranges::count_if(ReadJournal("analytics"), [](const auto& entry) {
            // The name is compared first, so the parameters are looked up only in entries of the
            // wanted event. Indexing a constant JSON object with a key it lacks is not allowed.
            return entry.value("name", "") == "service_init_complete" &&
                   entry["parameters"].value("service_name", "") == "advertising";
        });
    };
    EXPECT_EQ(reported(), 0);
    network.blockSignals(false);
    emit network.OnSdkInitialized();
    WaitFor("houseBanner");
    EXPECT_EQ(reported(), 1);
    EXPECT_EQ(Console.Count("Advertising Inited"), 1);
}

TEST_F(WithAds, TheFiveHundredthWinEndsTheAdsForGood) {
    // Both connection states are tried, since offline the house creative would otherwise take the
    // banner's place.
    const auto expectNoBanner = [this] {
        for (const bool online : {false, true}) {
            SetOnline(online);
            EXPECT_FALSE(IsShown("houseBanner") || IsShown("crossPromoBanner"));
            EXPECT_EQ(Display::Instance().BannerHeight(), 0);
        }
    };
    // One win short: the win below makes 499 into 500.
    AddToUserData("LastSuccessionWins,499");
    Open();
    Player().WinQuickly();
    WaitFor("rewardMenu/collect", 90s);
    Tap("rewardMenu/collect");
    WaitFor("resultScreen");
    expectNoBanner();
    WaitUntilGone("rewardMenu");
    Tap("nextGame");
    WaitUntilGone("resultScreen");
    Player().WaitForCards();
    // Opening and resuming the menu gives the banner another occasion to return, after the new
    // deal has been one already.
    Tap("hud/play");
    WaitFor("gameMenu");
    Tap("gameMenu/resume");
    expectNoBanner();
    Close();
    // The flag has to be on disk after the close, because the second Open can learn of it only
    // from there. A missing file reads as empty text and fails the match.
    EXPECT_THAT(ReadFile(Paths().Data / "AdsData.bik").value_or(""), testing::HasSubstr("CanShowBanner,False"));

    Open();
    expectNoBanner();
    Player().WinQuickly();
    WaitFor("resultScreen", 90s);
    EXPECT_THAT(Journalled("ads", "call"), testing::Not(Contains("ShowInterstitial")));
}

TEST_F(WithAds, AnInterstitialInPlaceOfAShuffleAdGivesTheButtonBack) {
    const auto source = Paths().Config / "remote.json";
    SetSetting("firebase", "remoteConfigSource", source.string());
    SetSetting("ads", "fillRewarded", false);
    ReplaceFile(source, R"({"ads_points": {"ConfigId": "s0", "AdsPoints": [
        {"Reason": 11, "Type": 3, "Active": true, "WaitAdsLoad": true}]}})");
    Open();
    Tap("hud/shuffle");
    Player().WaitForCards();
    // Has to hold before the loop, as a free shuffle still left would be spent without an ad.
    ASSERT_EQ(Get<AdsData>().AvaliableShuffle, 0) << "the free one is used";

    // The second round shows that the button really works again and does not merely look enabled.
    // Each round adds one interstitial, which makes the two calls counted at the end.
    for (int round = 0; round < 2; ++round) {
        Tap("hud/shuffle");
        WaitFor("houseAd");
        Tap("houseAd/close");
        WaitUntilGone("houseAd");
        EXPECT_TRUE(Find("hud/shuffle")->isEnabled()) << round;
    }
    Screenshot("ads-shuffle-after-interstitial");
    EXPECT_THAT(Journalled("ads", "call"), Contains("ShowInterstitial").Times(2));
}

TEST_F(WithAds, ARemoteTableIsKeptForAStartWithoutOne) {
    const auto source = Paths().Config / "remote.json";
    SetSetting("firebase", "remoteConfigSource", source.string());
    // A reward of 7 cannot be mistaken for the 3 hints that a watched ad pays in the first test.
    const auto withTable = R"({"ads_points": {"ConfigId": "c7", "AdsPoints": [{"Reason": 12, "Reward": ["7"]}]}})";

    // The second pass offers an empty configuration, so the 7 hints and the id c7 can then come
    // only from what the first run kept.
    for (const char* remote : {withTable, "{}"}) {
        ReplaceFile(source, remote);
        Open();
        AskForHintAd();
        EXPECT_EQ(Get<AdsData>().AvaliableHints, 7);
        EXPECT_EQ(Get<AdvertisingController>().GetAdsPointConfigId(), "c7");
        Close();
    }
}

TEST_F(WithAds, OurOwnVideoCanBeClosedOnlyAfterItsEnd) {
    Open();
    std::string calls;
    // Each callback appends its word, so the string records their order as well as their number. A
    // close through Back during the film would put "closed" before "ended".
    Get<CrossPromoVideo>().Play([&] { calls += "closed "; }, [&] { calls += "ended "; }, [&] { calls += "tapped "; });
    Tap("crossPromoVideo/tapThrough");
    PressBack();
    EXPECT_FALSE(IsShown("crossPromoVideo/close"));

    WaitFor("crossPromoVideo/close");
    Screenshot("ads-cross-promo-video");
    Tap("crossPromoVideo/close");
    EXPECT_FALSE(IsShown("crossPromoVideo"));
    EXPECT_EQ(calls, "tapped ended closed ");
}

TEST_F(WithAds, AFilmThatPlaysEndsWithItsPlayerWhileTheGameClockStands) {
    Open();
    Display::Instance().SetPlaysVideo(true);
    bool ended = false;
    Get<CrossPromoVideo>().Play({}, [&] { ended = true; }, {});
    // The film item may not exist yet, hence the null check. Frames are stepped only until the
    // film reports that it is rolling.
    SpinUntil([this] {
        StepFrames();
        const QQuickItem* film = Find("crossPromoVideo/film");
        return film && film->property("rolling").toBool();
    });

    // From here no game time passes, so no timer can end the film: only its player can.
    SpinUntil([this] { return IsShown("crossPromoVideo/close"); });
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace tavrin::cindra
