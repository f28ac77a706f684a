/*
 * Tests marketing from the manager down to a local attribution service, and the attribution back
 * up to the user's analytics properties. Services wires up one run of the app; the fixture is such
 * a run, and reads the journals that the service and the analytics write. An event tracked before
 * Init is dropped. Some answers of the service arrive later, so both journal readers settle first.
 */
#include "analytics/attribution/attribution_tracking_controller.h"
#include "analytics/marketing/adjust_marketing_adapter.h"
#include "analytics/marketing/marketing_adapter_stub.h"
#include "analytics/marketing/marketing_manager.h"
#include "game/core/records/game_user_data.h"
#include "platform/core/logging/capture/log_capture.h"
#include "sdk/analytics/local_analytics.h"
#include "sdk/attribution/local_attribution.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

using namespace pelk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MarketingConfig AndroidConfig() {
    MarketingConfig config;
    config.Platform = MarketingPlatform::Android;
    return config;
}

// Each member is built from those above it, so their order matters. A second instance acts as the
// next run of the app.
struct Services {
    sdk::LocalAttribution Sdk;
    sdk::LocalAnalytics Analytics;
    AdjustMarketingAdapter Adapter{Sdk};
    MarketingManager Manager{Adapter};
    GameUserData UserData;
    AttributionTrackingController Attribution{UserData, Manager, Analytics};
};

struct Marketing : test::EngineTest, Services {
    std::vector<std::string> Calls(std::size_t skipped = 0) {
        Settle();
        std::vector<std::string> calls;
        for (const auto& entry : ReadJournal("attribution"))
            calls.push_back(entry.dump());
        // skipped must not exceed the number of calls journalled; a test gives 1 to pass over the
        // start of the service.
        calls.erase(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(skipped));
        return calls;
    }

    std::map<std::string, std::string> UserProperties() {
        Settle();
        std::map<std::string, std::string> properties;
        // A later entry for a property replaces an earlier one, so the map holds the latest
        // values.
        for (const auto& entry : ReadJournal("analytics"))
            properties[entry["name"]] = entry["value"];
        return properties;
    }

    LogCapture Log;
};

TEST_F(Marketing, StartsTheServiceOnceAfterItsAttributes) {
    // The push token is accepted before Init, and its text is kept out of the journal. The event
    // after it is refused with "No inited".
    Manager.SetDevicePushToken("secret");
    Manager.TrackEvent("first_game_action");
    auto config = AndroidConfig();
    config.DevMode = true;
    config.Attributes = {{"client_install_key", "k"}};
    Manager.Init(config);
    Manager.Init(config);
    // There is no id yet: it arrives during the settling inside Calls, and the same check succeeds
    // further down.
    EXPECT_FALSE(Manager.GetMarketingId());

    EXPECT_THAT(Calls(),
                ElementsAre(R"({"call":"SetDeviceToken"})", HasSubstr(R"("key":"client_install_key")"),
                            HasSubstr(R"("placeholder-app-token","environment":"sandbox","logLevel":"verbose")")));
    EXPECT_THAT(Log.Messages(), ElementsAre("No inited", "Already inited"));
    EXPECT_TRUE(Manager.GetMarketingId());
    EXPECT_TRUE(Manager.GetAdvertisingId());
}

TEST_F(Marketing, EventsImpressionsAndConsentReachTheServiceInItsOwnTerms) {
    Manager.Init(AndroidConfig());
    // An event needs a configured token: the one for five ads has it, the one for four is merely
    // logged.
    Manager.TrackEvent("5_video_ads_viewed");
    Manager.TrackEvent("4_video_ads_viewed");
    MarketingEvent event;
    event.Revenue = 1.5;
    event.Currency = "EUR";
    Manager.TrackEvent("1_deck_complete", event);
    // An impression from this source leads to no call, the one from the next source does.
    Manager.TrackAdvertisingImpression(MarketingAdvertisingSource::ApplovinMax, "a");
    Manager.TrackAdvertisingImpression(MarketingAdvertisingSource::MoPub, "b");
    Manager.TrackConsent({true, false, true});

    EXPECT_THAT(
        Calls(1),
        ElementsAre(
            R"({"call":"TrackEvent","token":"token-5_video_ads_viewed"})",
            R"({"call":"TrackEvent","token":"token-1_deck_complete","revenue":{"amount":1.5,"currency":"EUR"}})",
            R"({"call":"TrackAdRevenue","source":"mopub","payload":"b"})",
            HasSubstr(R"("google_dma","options":{"eea":"1","ad_personalization":"0","ad_user_data":"1"})")));
    EXPECT_THAT(Log.Messages(), ElementsAre("Event '4_video_ads_viewed' no configured"));
}

TEST_F(Marketing, WithoutSettingsTheServiceIsNeverStarted) {
    // Init without settings still marks the manager as inited, so the event fails for want of a
    // token and not with "No inited".
    MarketingManager manager(Adapter, [] { return std::nullopt; });
    manager.Init(AndroidConfig());
    manager.TrackEvent("first_game_action");
    EXPECT_TRUE(manager.Inited());
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_THAT(Log.Messages(LogLevel::Warning), ElementsAre("No Marketing Settings, create and fill it first",
                                                             "Event 'first_game_action' no configured"));
}

TEST_F(Marketing, TheStubReportsAnAttributionAndKeepsThePushTokenAndTheInstallKeyOutOfTheLog) {
    MarketingAdapterStub stub;
    stub.SendStubAttributionOnInit = true;
    MarketingManager manager(stub);
    auto config = AndroidConfig();
    config.Attributes = {{"client_install_key", "secret"}, {"android_id", "a"}};
    manager.Init(config);
    manager.SetDevicePushToken("secret");
    manager.SetAttribute("client_install_key", "secret");
    EXPECT_EQ(manager.AttributionData().value().campaign, "stub-campaign");
    // The install key's value is blanked in both of its lines, while android_id shows its own.
    EXPECT_THAT(Log.Messages(), ElementsAre("Add attribute 'client_install_key'=''", "Add attribute 'android_id'='a'",
                                            "Init", "Set device push token", "Set attribute 'client_install_key'=''"));
}

TEST_F(Marketing, AnAttributionOutlivesTheRunThatWasToldOfItOnOneLine) {
    // The text up to the bar is dropped, and the two characters of the line break become two
    // spaces: "12345]  ".
    SetSetting("attribution", "campaign", "Summer [id|12345]\r\n");
    SetSetting("attribution", "network", "Net\nwork");
    Manager.Init(AndroidConfig());
    // Lets the answer arrive before tracking starts, so that tracking has to pick up an
    // attribution already known.
    Settle();
    Attribution.InitAttributionTracking();
    const std::map<std::string, std::string> expected{{"tracking_campaign", "12345]  "},
                                                      {"tracking_partner", "Net work"}};
    EXPECT_EQ(UserProperties(), expected);
    EXPECT_THAT(Log.Messages(), testing::Contains(HasSubstr("Partner: Net work")));
    EXPECT_THAT(Log.Messages(), testing::Each(testing::Not(testing::ContainsRegex("[\r\n]"))));

    // The journal is removed and the service made to fail, so the properties below have to come
    // from the saved record.
    std::filesystem::remove(sdk::Journal("analytics").File());
    SetSetting("attribution", "fail", true);
    Services next;
    next.UserData.Load(UserData.Save());
    next.Manager.Init(AndroidConfig());
    next.Attribution.InitAttributionTracking();
    EXPECT_EQ(UserProperties(), expected);
    EXPECT_FALSE(next.Manager.AttributionData());
}

TEST_F(Marketing, LaterReportsAreCutToWhatAPropertyHolds) {
    Attribution.InitAttributionTracking();
    EXPECT_THAT(UserProperties(), IsEmpty());

    const std::string x35(35, 'x');
    // The limit is 36 UTF-16 units, counted after the campaign's prefix is gone. After 35 x's
    // there is room for é, but the playing card takes two units and is left out whole rather than
    // halved.
    const std::pair<std::string, std::string> cases[]{
        {x35 + "éz", x35 + "é"}, {"a[id|" + x35 + "yz", x35 + "y"}, {x35 + "🂡", x35}, {"", x35}};
    for (const auto& [campaign, property] : cases) {
        MarketingAttribution report;
        report.campaign = campaign;
        emit Adapter.OnAttributionChanged(report);
        EXPECT_THAT(UserProperties(), ElementsAre(testing::Pair("tracking_campaign", property))) << campaign;
    }
    // The record keeps the campaign uncut; the limit applies to the property.
    EXPECT_EQ(UserData.AttributionCampaign, x35 + "🂡");
}

} // namespace
} // namespace tavrin::cindra
