/*
 * Checks what goes out for marketing: revenue of ads, milestone tokens and the attribution of the
 * install. Ads are watched in the running game and the journals read afterwards. Two of the tests
 * close and reopen the game to show that the ad count and the attribution survive a restart.
 */
#include "game/core/records/ads_data.h"
#include "platform/core/device/device_info_manager.h"
#include "playthrough/analytics/analytics_fixture.h"

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Marketing : public Reporting {
protected:
    Marketing() { BeReturningPlayer(); }

    void WatchAnAdForHints() {
        Get<AdsData>().AvaliableHints = 0;
        Tap("hud/hint");
        WatchAd();
        Player().WaitForCards();
    }

    Texts AttributionProperties() {
        Texts values;
        // Reads the whole journal, so after a restart the properties of both starts are in the
        // list.
        for (const auto& entry : ReadJournal("analytics"))
            if (entry["call"] == "SetUserProperty" && entry.value("name", "").starts_with("tracking_"))
                values.push_back(entry.value("name", "") + "=" + entry.value("value", ""));
        return values;
    }
};

TEST_F(Marketing, AdRevenueIsSentTwiceWithoutTheCommonParameters) {
    // Banners would add impressions of their own, and the test counts on exactly one.
    SetSetting("ads", "fillBanner", false);
    OpenTable();
    const auto before = Clock::Instance().UnixMilliseconds();
    WatchAnAdForHints();

    const auto impressions = Sent("ad_impression");
    ASSERT_EQ(impressions.size(), 1U);
    const std::int64_t date = impressions[0].at("date");
    EXPECT_TRUE(before <= date && date <= Clock::Instance().UnixMilliseconds()) << date;
    auto& device = Get<pelk::DeviceInfoManager>().Android;
    const auto advertisingId = Await(device.GetAdvertisingIdInfoAsync()).Gaid;
    // Json keeps its keys in order and the dumps are compared as text, so the order of the fields
    // has to match and an extra one fails.
    const Json report{{"revenue", 0.01}, {"ad_type", "Rewarded"}, {"value", 0.01}, {"currency", "USD"},
                      {"date", date},    {"idfa", advertisingId}, {"idfv", ""},    {"udid", device.AndroidId()}};
    EXPECT_EQ(impressions[0].dump(), report.dump());
    EXPECT_EQ(Sent("adrevenue_google"), impressions);
}

TEST_F(Marketing, TheFifthWatchedAdIsAMilestoneEvenAfterARestart) {
    OpenTable();
    // Four ads stay below the milestone. The fifth is watched after the restart, so the token
    // shows that the count was kept.
    for (int ad = 0; ad < 4; ++ad)
        WatchAnAdForHints();
    EXPECT_THAT(Tokens(), IsEmpty());
    Close();

    OpenTable();
    WatchAnAdForHints();
    EXPECT_THAT(Tokens(), ElementsAre("token-5_video_ads_viewed"));
}

TEST_F(Marketing, AnAttributionIsSetAgainAtTheNextStart) {
    SetSetting("attribution", "campaign", "Spring, wide [id|123]");
    SetSetting("attribution", "network", "Posters");
    OpenTable();
    // Only the part of the campaign after the bar is reported, here "123]" with its bracket.
    EXPECT_THAT(AttributionProperties(), ElementsAre("tracking_campaign=123]", "tracking_partner=Posters"));
    // The service fails from now on, so the second pair of properties has to come from what the
    // first start saved.
    SetSetting("attribution", "fail", true);
    Close();

    OpenTable();
    EXPECT_THAT(AttributionProperties(), ElementsAre("tracking_campaign=123]", "tracking_partner=Posters",
                                                     "tracking_campaign=123]", "tracking_partner=Posters"));
    EXPECT_EQ(Console.Count("Adjust Attribution event occured before initialization!"), 1);
}

} // namespace
} // namespace tavrin::cindra
