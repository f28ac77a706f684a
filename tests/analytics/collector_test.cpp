/*
 * Tests how events are batched and posted to a collector, with a loopback server in its place. The
 * constructor writes the server's address to the settings, then builds the target and adds it to
 * the manager. A test logs events, moves time on with Step, and reads back the form fields that
 * the server received.
 */
#include "analytics/pipeline/tavrin_logging_target.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <QUrlQuery>

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;

struct Collector : test::EngineTest {
    Collector() {
        SetSetting("analytics", "collectorHost", Server.Url());
        Target.emplace(Context);
        Manager.AddAnalyticsTarget(*Target);
    }

    static std::string Field(const test::ReceivedRequest& request, const char* name) {
        return QUrlQuery(QString::fromStdString(request.Body)).queryItemValue(name, QUrl::FullyDecoded).toStdString();
    }

    // The names of the events in each batch so far.
    std::vector<std::string> Batches() const {
        std::vector<std::string> batches;
        for (const auto& request : Server.Requests()) {
            // Names are joined within a request: "ab" is one batch of a and b, while "ab", "c" are
            // two batches.
            auto& names = batches.emplace_back();
            for (const auto& event : nlohmann::json::parse(Field(request, "docs")))
                names += event["event"].get<std::string>();
        }
        return batches;
    }

    test::LoopbackServer Server;
    GlobalAnalyticsContext Context;
    // An optional, so that it can be built in the constructor body, once the address is set.
    std::optional<TavrinLoggingTarget> Target;
    AnalyticsManager Manager;
};

TEST_F(Collector, PostsTheBatchAsAForm) {
    for (const char* key :
         {"idfa", "udid", "user_id", "client_install_key", "debug_config_shared.device_inventory_name"})
        Context.GenericContext.SetParameter(key, std::string("my ") + key);
    AnalyticsEvent event("won");
    // Unescaped, the & would end the docs field early.
    event.SetParameter("score", "1+1&2");
    // The event's own idfa wins over the "my idfa" of the context.
    event.SetParameter("idfa", "own");
    Target->Start();
    Step(1s);
    Manager.LogEvent(event);
    Step(1.1s);

    const auto requests = Server.Requests("/releases/stable/api.php");
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].Method, "POST");
    EXPECT_THAT(requests[0].Header("Content-Type"), testing::StartsWith("application/x-www-form-urlencoded"));
    EXPECT_THAT(requests[0].Body, testing::StartsWith("game=solitaire&platform=android&docs="));
    EXPECT_EQ(Field(requests[0], "docs"),
              R"([{"event":"won","time":1805112000000,"user_id":"my client_install_key","params":{"idfa":"own",)"
              R"("udid":"my udid","idfv":"","app_version":"","os_version":"","device_model":"",)"
              R"("device_inventory_name":"my debug_config_shared.device_inventory_name","score":"1+1&2"},)"
              R"("user_state":{"id":"my user_id"}}])");
}

TEST_F(Collector, AFailedRequestCostsOnlyItsOwnBatch) {
    Server.On("*", 500);
    // Logged before Start, a and b are held and go out together. The 500 loses them: the later
    // batch holds c alone.
    Manager.LogEvents(std::array{AnalyticsEvent("a"), AnalyticsEvent("b")});
    Target->Start();
    Manager.LogEvent(AnalyticsEvent("c")); // The first request is under way.
    Step(1.9s);
    EXPECT_THAT(Batches(), ElementsAre("ab"));
    Step(5s);
    EXPECT_THAT(Batches(), ElementsAre("ab", "c"));
}

} // namespace
} // namespace tavrin::cindra
