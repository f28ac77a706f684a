/*
 * Checks that an event logged after the preloader reaches a collector over HTTP with the player's
 * identity in it. A loopback server stands in as the collector, and its address must be in the
 * settings before the table is opened. The target is then registered by hand and one event is
 * logged and read back from the request body.
 */
#include "analytics/pipeline/analytics_manager.h"
#include "game/core/records/game_user_data.h"
#include "playthrough/analytics/analytics_fixture.h"
#include "playthrough/support/game_server.h"

#include <QUrlQuery>

namespace tavrin::cindra {
namespace {

TEST_F(Reporting, TheCollectorOutlivesThePreloaderAndKnowsThePlayer) {
    test::GameServer server(*this);
    test::LoopbackServer collector;
    SetSetting("analytics", "collectorHost", collector.Url());
    OpenTable();
    Step(3s);
    // An earlier request would spoil the count of exactly one made below.
    ASSERT_TRUE(collector.Requests().empty()) << "the game itself registers no target";

    Get<IAnalyticsManager>().AddAnalyticsTarget(Get<IAnalyticsTarget>());
    Get<IAnalyticsManager>().LogEvent(AnalyticsEvent("hello"));
    Step(2.1s);

    const auto requests = collector.Requests("/releases/stable/api.php");
    ASSERT_EQ(requests.size(), 1U);
    // The body is a form whose docs field holds a JSON array, so it is percent-decoded before
    // parsing.
    const QUrlQuery form(QString::fromStdString(requests[0].Body));
    const auto event = Json::parse(form.queryItemValue("docs", QUrl::FullyDecoded).toStdString()).at(0);
    EXPECT_EQ(event["event"], "hello");
    // The top-level user_id is the key of the installation, while the player's own id sits in
    // user_state.
    EXPECT_EQ(event["user_id"], Get<GameUserData>().ClientInstallKey);
    EXPECT_EQ(event["user_state"]["id"], Get<GameUserData>().UserId);
    for (const char* key : {"idfa", "udid", "app_version", "os_version", "device_model"})
        EXPECT_NE(event["params"][key], "") << key;
}

} // namespace
} // namespace tavrin::cindra
