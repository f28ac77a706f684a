/*
 * Runs the advertising manager, its retry controller and the AppLovin adapter against a local ad
 * network and a local bidding service. Requests go from the manager through the adapter to those
 * two, and results come back as manager signals. Tests watch both ends: Note records signals with
 * their request ids, and Calls reads what reached the network from its journal. Settings that make
 * loads or bids fail are written before Init.
 */
#include "engine/display.h"
#include "platform/advertising/advertising_manager.h"
#include "platform/advertising/advertising_retry_controller.h"
#include "platform/advertising/applovin/applovin_advertising_adapter.h"
#include "platform/core/logging/capture/log_capture.h"
#include "sdk/ad_network/local_ad_bidding.h"
#include "sdk/ad_network/local_ad_mediation.h"
#include "support/engine_test.h"

namespace tavrin::pelk {
namespace {

using testing::ElementsAre;

/// The manager and the adapter over the local network. The full-screen placements fall back on each other.
class AdNetwork : public test::EngineTest {
public:
    // Kept out of the constructor so that a test can first change settings or start capturing the
    // log.
    void Init() {
        Manager.Init(Config);
        Settle();
    }

    void LoadBanner() { Manager.LoadBanner("banner", BannerPosition::BottomLeft, BannerSize::Width970Height250); }

    // Takes a manager signal whose arguments begin with the placement id and an AdInfo. The two
    // lists grow together, so RequestIds[i] belongs to Events[i]. Connect before the action, since
    // earlier signals are not recorded.
    template <class Event>
    void Note(Event event, std::string name) {
        QObject::connect(&Manager, event, [this, name](const std::string&, const AdInfo& adInfo) {
            Events.push_back(name);
            RequestIds.push_back(adInfo.RequestId);
        });
    }

    // Keeps the journal's order, so index 0 is the earliest call of that name.
    std::vector<nlohmann::ordered_json> Calls(const char* journal, const char* call) {
        auto entries = ReadJournal(journal);
        std::erase_if(entries, [&](const auto& entry) { return entry["call"] != call; });
        return entries;
    }

    // The third field names the fallback placement. The interstitial and the rewarded ad name each
    // other, so a fallback has to stop after one hop. The last field is the network's own id: the
    // manager is asked for "banner", the mediation for "b".
    AdvertisingConfig Config{{AdvertisingNetworks::AdMob},
                             {{"banner", AdvertisingFormat::Banner, "", "b"},
                              {"interstitial", AdvertisingFormat::Interstitial, "rewarded", "i"},
                              {"rewarded", AdvertisingFormat::Rewarded, "interstitial", "r"}}};
    std::vector<std::string> Events, RequestIds;
    // The members below are built from the ones above, so their order matters. The manager comes
    // last and is destroyed first, while the lists its signal handlers write to still exist.
    sdk::LocalAdMediation Mediation;
    sdk::LocalAdBidding Bidding;
    ApplovinAdvertisingAdapter Adapter{Mediation, Bidding};
    // Two retries after the first attempt, with waits in milliseconds that are capped at 60'000.
    AdvertisingRetryController Retry{2, 1000, 60'000};
    AdvertisingManager Manager{Adapter, Retry};
};

TEST_F(AdNetwork, AnUnusableConfigurationStartsNothing) {
    // The rows lack networks, lack placements, and have a placement with nothing but an id. One
    // manager takes all three, so a refused configuration must leave it uninitialised.
    const std::pair<AdvertisingConfig, const char*> cases[] = {
        {{{}, Config.Placements}, "No networks enabled"},
        {{Config.Networks, {}}, "No placements enabled"},
        {{Config.Networks, {{.Id = "banner"}}}, "Invalid config"},
    };
    for (const auto& [config, message] : cases) {
        const auto init = [this, &config = config] { Manager.Init(config); };
        EXPECT_THAT(init, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(message)));
    }
    // A load without a successful Init must not reach the network.
    Manager.LoadRewarded("rewarded");
    EXPECT_TRUE(ReadJournal("ads").empty());
    EXPECT_FALSE(Manager.Inited());
}

TEST_F(AdNetwork, TheBiddingKeyIsNotLogged) {
    // Capture starts before Init, which writes the message.
    const LogCapture log;
    Init();
    EXPECT_THAT(log.Messages(), testing::Contains("Initialize Amazon SDK with key ****-key"));
}

TEST_F(AdNetwork, AnAdThatIsNotLoadedFallsBackOnceToTheOtherFormat) {
    Init();
    Note(&IAdvertisingManager::OnRewardedShown, "shown");
    Note(&IAdvertisingManager::OnAdRevenueEarned, "revenue");
    Note(&IAdvertisingManager::OnRewardedConfirmed, "reward");
    Note(&IAdvertisingManager::OnRewardedClosed, "closed");
    // Neither format is loaded yet, so the fallback cannot help and the show fails.
    EXPECT_TRUE(Manager.ShowInterstitial("interstitial").IsFailed);

    const auto load = Manager.LoadRewarded("rewarded");
    Settle();
    const auto show = Manager.ShowInterstitial("interstitial");
    EXPECT_TRUE(show.IsFallback && !show.IsFailed);
    // The result names the rewarded load that supplied the ad. Once shown, that ad is used up and
    // no longer exists for the placement.
    EXPECT_EQ(show.FallbackRequestId, load.OriginalRequestId);
    EXPECT_FALSE(Manager.IsAdvertisingExist("rewarded"));

    // The ad runs for 3.5s before Back closes it, and the reward has to arrive ahead of the close.
    // The four signals carry the id of the rewarded load, though an interstitial was asked for.
    Step(3.5s);
    PressBack();
    Settle();
    EXPECT_THAT(Events, ElementsAre("shown", "revenue", "reward", "closed"));
    EXPECT_THAT(RequestIds, testing::Each(load.OriginalRequestId));
}

TEST_F(AdNetwork, AFailedRewardedLoadLoadsItsFallback) {
    SetSetting("ads", "fillRewarded", false);
    Init();
    Note(&IAdvertisingManager::OnRewardedLoadFailed, "failed");
    Note(&IAdvertisingManager::OnInterstitialLoaded, "fallback loaded");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Manager.LoadRewarded("rewarded");
        Settle();
    }
    // The loop asks twice, but the interstitial is loaded once: the second failure finds it
    // already there.
    EXPECT_THAT(Events, ElementsAre("failed", "fallback loaded", "failed", "failed"));
}

TEST_F(AdNetwork, AnInterstitialFailsOnlyWhenItsRetriesAreSpent) {
    SetSetting("ads", "fillInterstitial", false);
    Init();
    Note(&IAdvertisingManager::OnInterstitialLoadFailed, "failed");
    Manager.LoadInterstitial("interstitial");
    // Both waits together last longer than 2.9s and are over by 6.2s. Until then the failure stays
    // unreported.
    Step(2.9s);
    EXPECT_TRUE(Events.empty());
    Step(3.3s);
    EXPECT_THAT(Events, ElementsAre("failed"));
    // Three loads are the first attempt plus two retries. The bid is asked for once and not
    // repeated with them.
    EXPECT_EQ(Calls("ads", "LoadInterstitial").size(), 3);
    EXPECT_EQ(Calls("ad-bidding", "LoadAd").size(), 1);
}

TEST_F(AdNetwork, ACompletedOperationIsNotRetriedAndWaitsAreCapped) {
    int runs = 0;
    Retry.StartOperation("id", [&] { ++runs; });
    // The retry is still waiting when the operation completes, so the single run is the one from
    // StartOperation.
    Retry.RetryOperation("id");
    Retry.CompleteOperation("id");
    Step(3s);
    EXPECT_EQ(runs, 1);
    // Doubling 1000 as often as these counts say would leave the signed 32-bit range at 22, with
    // 4,194,304,000. The result must still lie between half the cap and the cap.
    for (const int count : {6, 22, 31, 32, 1000})
        EXPECT_THAT(Retry.CalcDelay(count), testing::AllOf(testing::Ge(30'000), testing::Le(60'000)));
}

TEST_F(AdNetwork, ABannersRevenueBelongsToTheRequestThatLoadedIt) {
    Init();
    Note(&IAdvertisingManager::OnBannerLoaded, "loaded");
    Note(&IAdvertisingManager::OnAdRevenueEarned, "revenue");
    LoadBanner();
    Settle();
    Manager.ShowBanner("banner");
    Settle();
    // Calling the mediation directly stands for the network replacing the banner without a request
    // from the manager. The new banner reports a load under an id of its own, while the earlier
    // revenue keeps the first id.
    Mediation.CreateBanner("b", sdk::AdViewPosition::TopCenter); // A refresh.
    Settle();

    ASSERT_THAT(Events, ElementsAre("loaded", "revenue", "loaded"));
    EXPECT_EQ(RequestIds[1], RequestIds[0]);
    EXPECT_NE(RequestIds[2], RequestIds[0]);
}

TEST_F(AdNetwork, AHiddenBannerComesBackAsItWasAndADestroyedOneIsGone) {
    Init();
    LoadBanner();
    Settle();
    Manager.ShowBanner("banner");
    Settle();
    // The QPointer turns null if the item is deleted. That it is still set after hiding and
    // showing proves the banner was kept and not built again.
    const QPointer<QQuickItem> shown = Find("houseBanner");
    ASSERT_TRUE(shown);
    EXPECT_EQ(Display::Instance().BannerHeight(), 50);

    Manager.HideBanner("banner");
    Settle();
    EXPECT_FALSE(IsShown("houseBanner"));
    EXPECT_EQ(Display::Instance().BannerHeight(), 0);
    Manager.ShowBanner("banner");
    Settle();
    ASSERT_TRUE(shown);
    EXPECT_EQ(Find("houseBanner"), shown.data());
    EXPECT_EQ(Display::Instance().BannerHeight(), 50);

    // From here the mediation is called with the network's id, past the manager. Destroying the
    // banner also gives back its height, and a later show has nothing to bring up.
    Mediation.DestroyBanner("b");
    Settle();
    EXPECT_FALSE(IsShown("houseBanner"));
    EXPECT_EQ(Display::Instance().BannerHeight(), 0);
    Mediation.ShowBanner("b"); // No longer loaded.
    Settle();
    EXPECT_FALSE(IsShown("houseBanner"));
    EXPECT_EQ(Display::Instance().BannerHeight(), 0);
}

TEST_F(AdNetwork, BidsCarryThePrivacyChoiceAndAFailedOneStopsNoLoad) {
    SetSetting("ads", "failBids", true);
    Init();
    // There is no Settle between the two loads, so the second one overtakes the first while its
    // bid is still open. Two bids go out, but one banner is created.
    LoadBanner();
    Manager.SetCcpaOptions(true);
    LoadBanner();
    Settle();

    const auto bids = Calls("ad-bidding", "LoadAd");
    ASSERT_EQ(bids.size(), 2);
    // The first bid left before the choice was made and carries no targets; the second carries it.
    EXPECT_TRUE(bids[0]["targets"].empty());
    EXPECT_EQ(bids[1]["targets"]["aps_privacy"], "1YY");
    EXPECT_EQ(Calls("ads", "SetDoNotSell").at(0)["doNotSell"], true);
    // The failed bid is handed to the mediation as an extra parameter, and the banner is still
    // created.
    EXPECT_EQ(Calls("ads", "SetLocalExtraParameter").at(0)["key"], "amazon_ad_error");

    const auto banners = Calls("ads", "CreateBanner");
    ASSERT_EQ(banners.size(), 1) << "the first bid was stopped";
    EXPECT_EQ(banners[0]["position"], 6);
    EXPECT_TRUE(Manager.IsAdvertisingExist("banner"));
}

} // namespace
} // namespace tavrin::pelk
