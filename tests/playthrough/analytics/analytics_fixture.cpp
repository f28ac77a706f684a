/*
 * Turns the analytics journal into short texts that tests can compare with patterns, and supplies
 * the steps they share for playing. NewEvents reads on from where the last call stopped, while
 * Sent and Tokens search the whole journal and leave that position alone. Each event passes
 * through WithOwnParameters, which checks the common parameters and strips them from the text.
 */
#include "playthrough/analytics/analytics_fixture.h"

#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <fstream>

namespace tavrin::cindra {
namespace {

// Begins with a space because each key is appended with one in front. The order counts too, since
// the whole text is compared.
constexpr std::string_view CommonParameters =
    " game_type current_deal_mode deck_id level sub_level mission_id network_enabled user_id user_split is_remove_ads"
    " bg_skin_id bs_skin_id fs_skin_id streak_count_current streak_goal deck_complexity lb_params"
    " device_inventory_name app_set_scope app_set_id";

std::string WithOwnParameters(const std::string& name, const nlohmann::ordered_json& parameters) {
    std::string text = name;
    std::string common;
    for (const auto& [key, value] : parameters.items()) {
        // The key game_type starts the common part, and every key after it belongs there. Thus
        // deck_time=3, game_type, deck_id gives "name deck_time=3" as text and " game_type
        // deck_id" as the common part.
        if (key == "game_type" || !common.empty())
            common += " " + key;
        else
            text += fmt::format(" {}={}", key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    EXPECT_EQ(common, CommonParameters) << name;
    return text;
}

bool Matches(const std::string& event, const std::string& pattern) {
    // The pattern has to cover the whole event. "game_move_deck *" includes the space, so it needs
    // at least one own parameter. Question marks, square brackets and backslashes are special as
    // well.
    return fnmatch(pattern.c_str(), event.c_str(), 0) == 0;
}

} // namespace

Reporting::Reporting() {
    // Without fill, the retries would turn up among the events at odd moments.
    SetSetting("ads", "fillInterstitial", true);
}

void Reporting::BeReturningPlayer() {
    test::WriteDealFiles(Paths(), test::ReversedDeal());
    std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << "GDPR,True\n";
}

test::TableDriver Reporting::Player() {
    return {*this, Get<SolitaireLogic>(), Get<TableView>()};
}

void Reporting::OpenTable() {
    LaunchToGame();
    WaitUntilGone("streakBar");
    Player().WaitForCards();
}

void Reporting::Open(std::string_view button, std::string_view screen) {
    Tap(button);
    WaitFor(screen);
}

void Reporting::Press(std::string_view button) {
    WaitFor(button);
    // A button can be visible and still disabled, so both are awaited before the tap.
    StepUntil([&] { return IsShown(button) && Find(button)->isEnabled(); });
    Tap(button);
    Step(500ms);
}

void Reporting::WatchAd() {
    WaitFor("houseAd");
    Step(3s);
    Tap("houseAd/close");
    WaitUntilGone("houseAd");
    Step(1.5s); // The next one is refused within a second.
}

Reporting::Texts Reporting::NewEvents() {
    const auto journal = ReadJournal("analytics");
    Texts events;
    // The exchange stores the new length and returns the old one: with 40 entries read and 55 in
    // the journal, the span covers entries 40 to 54.
    for (const auto& entry : std::span(journal).subspan(std::exchange(m_EntriesRead, journal.size()))) {
        // Revenue events carry no common parameters, so they must be skipped before
        // WithOwnParameters checks for them.
        if (entry["call"] != "LogEvent" || entry["parameters"].contains("revenue"))
            continue;
        auto event = WithOwnParameters(entry["name"], entry["parameters"]);
        if (event.find("ad_type=banner") == std::string::npos)
            events.push_back(std::move(event));
    }
    return events;
}

void Reporting::ExpectEvents(const Texts& expected, std::source_location where) {
    const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "expected here");
    const auto events = NewEvents();
    // Lists of different lengths are unequal, so an extra event fails as surely as a missing one.
    // The events are used up either way, and the next call starts after them.
    EXPECT_TRUE(std::ranges::equal(events, expected, Matches))
        << fmt::format("Expected:\n  {}\nSent:\n  {}", fmt::join(expected, "\n  "), fmt::join(events, "\n  "));
}

std::vector<Reporting::Json> Reporting::Sent(std::string_view event) {
    std::vector<Json> sent;
    for (const auto& entry : ReadJournal("analytics"))
        if (entry["call"] == "LogEvent" && entry.value("name", "") == event)
            sent.push_back(entry["parameters"]);
    return sent;
}

Reporting::Texts Reporting::Tokens() {
    Texts tokens;
    for (const auto& entry : ReadJournal("attribution"))
        if (entry["call"] == "TrackEvent")
            tokens.push_back(entry["token"]);
    return tokens;
}

} // namespace tavrin::cindra
