/*
 * Tests conversion values from their configuration to the analytics target: which rule a bad
 * configuration is said to break, how event counts turn into a number, and who hears of a new one.
 * The first two tests use the parser and EventProcessor directly; the others put LivelyController
 * behind the network classes, which makes the values predictable.
 */
#include "analytics/conversion/event_processor.h"
#include "analytics/conversion/skad_network_controller.h"
#include "engine/resources.h"
#include "support/engine_test.h"

namespace tavrin::skad {
namespace {

using testing::ElementsAre;
using Conversion = test::EngineTest;

std::string Problem(const std::string& json) {
    // An exception other than std::invalid_argument escapes and fails the test.
    try {
        SKAdNetworkConfig::Parse(json).Validate();
        return "";
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
}

TEST_F(Conversion, ValidationNamesTheFirstBrokenRule) {
    // The order of the rules shows: sections of 4 and 3 bits also overlap, yet their total of 7 is
    // reported first. One bit has room for two events, not three, and six bits for 64, not 65.
    // Without a StartBit a section begins at 0, so bits 0-1 and 1-2 collide.
    const std::pair<std::string, std::string> cases[]{
        {LoadTextResource("SkAdNetwork/SkAdNetworkConfig").value(), ""},
        {"{}", "you must specify Sections or RawEvents (but not both)"},
        {R"({"Sections":{"a":{"BitCount":4},"b":{"BitCount":3}}})", "totalBitCount > 6"},
        {R"({"Sections":{"a":{"BitCount":1,"Events":[{},{},{}]}}})", "too many events in section: a"},
        {R"({"Sections":{"a":{"StartBit":1,"BitCount":2},"b":{"BitCount":2}}})",
         "section (0,2) intersects section (1,2)"},
        {R"({"Sections":{"a":{"BitCount":1,"Events":[{"Type":"win"}]}}})", "unknown event type: win"},
        {nlohmann::json{{"RawEvents", std::vector(65, nlohmann::json::object())}}.dump(),
         "too many events in RawEvents"},
        {R"({"RawEvents":[{"Type":"win"},{"Type":"and"}]})", "no arguments for AND operation in RawEvent: 1"},
    };
    for (const auto& [json, problem] : cases)
        EXPECT_EQ(Problem(json), problem);
}

TEST_F(Conversion, TheValueIsThePositionOfTheHighestMilestone) {
    // Positions count from 0: install is 0, one win 1, two wins and a day 2.
    const std::string events = R"([{"Type":"install"},{"Type":"win","Amount":1},
        {"Type":"and","Events":[{"Type":"win","Amount":2},{"Type":"day","Amount":1}]},{"Type":"stub"}])";
    const auto sections =
        SKAdNetworkConfig::Parse(R"({"Sections":{"a":{"StartBit":2,"BitCount":2,"Events":)" + events + "}}}");
    const auto raw = SKAdNetworkConfig::Parse(R"({"RawEvents":)" + events + "}");

    // The section sits in bits 2 and 3. From 5 (0101), position 2 gives 2 << 2 = 8, and the low 1
    // outside the section stays: 9. Two wins without a day reach position 1, so 4 + 1 = 5. From 9
    // the section already holds 2 and does not drop.
    EXPECT_EQ(EventProcessor::ApplyEvent(sections, 5, {{"win", 2}, {"day", 1}, {"stub", 1}}), 9);
    EXPECT_EQ(EventProcessor::ApplyEvent(sections, 1, {{"win", 2}}), 5);
    EXPECT_EQ(EventProcessor::ApplyEvent(sections, 9, {{"win", 1}}), 9);
    // Raw events, unlike a section, do replace a higher value.
    EXPECT_EQ(EventProcessor::ApplyEvent(raw, 9, {{"win", 1}}), 1);
}

// Finds the value 3 at install time, and then takes the length of each event's type as the value.
struct LivelyController : StateControllerStub {
    void Init() override { emit OnConversionValueChanged(3); }
    void ApplyEvent(std::string_view eventType, int) override {
        emit OnConversionValueChanged(static_cast<int>(eventType.size()));
    }
};

TEST_F(Conversion, OnlyTheFirstHandlerIsToldTheInstallValue) {
    SKAdNetwork network("not JSON", std::make_unique<LivelyController>());
    const QObject context;
    std::vector<int> first, second;
    network.OnConversionValueChanged(context, [&](int value) { first.push_back(value); });
    network.OnConversionValueChanged(context, [&](int value) { second.push_back(value); });
    // The 3 from Init went to the first handler alone; now both hear 1, the length of "a".
    network.ApplyEvent("a", 1);
    EXPECT_THAT(first, ElementsAre(3, 1));
    EXPECT_THAT(second, ElementsAre(1));
}

TEST_F(Conversion, AdViewsThatChangeTheValueReachTheTarget) {
    struct : cindra::IAnalyticsTarget {
        void ReportEvent(const cindra::AnalyticsEvent& event) override {
            Values.push_back(event.GetParameter("value"));
        }
        std::vector<std::string> Values;
    } target;
    cindra::AnalyticsManager manager;
    cindra::SkadNetworkController controller(target, manager, std::make_unique<LivelyController>());
    for (const auto type : {cindra::AdsType::Banner, cindra::AdsType::Cross_Promo, cindra::AdsType::Rewarded})
        controller.TrackAds(type);
    // 3 comes from Init, while 14 and 32 are lengths of event types: the three views give just two
    // values between them.
    EXPECT_THAT(target.Values, ElementsAre("3", "14", "32"));
}

} // namespace
} // namespace tavrin::skad
