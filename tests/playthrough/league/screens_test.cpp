/*
 * Drives the league's screens in a launched game against a scripted server that answers with
 * whatever state a test puts in it. Receive hands the server a state and waits until the league
 * controller has fetched it, and the screens then show what that controller holds. The tests press
 * named buttons and check which popups are up, whether the game timer runs and what was tracked.
 * The controller and the screens are built by the fixture from the running game's services, so the
 * launch has to come before them.
 */
#include "analytics/capture/tracking_capture.h"
#include "game/core/ports/i_sound_manager.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "game/features/league/leaderboard_cheats.h"
#include "game/features/league/leaderboard_ui_controller.h"
#include "game/features/league/result/league_result_block.h"
#include "game/features/league/scripted_league.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "game/features/league/service/sandbox_leaderboard_service.h"
#include "game/features/profile/ip_util.h"
#include "game/features/profile/profile_service.h"
#include "game/features/result/congrats_controller.h"
#include "game/features/widgets/prompt_queue.h"
#include "platform/networking/authorization/identification_data.h"
#include "playthrough/support/playthrough.h"

#include <fstream>

namespace tavrin::cindra {
namespace {

using proto::game::LeaderboardState;

/// The league's screens in a running game, with states that the local server would never send.
class LeagueScreens : public test::Playthrough {
public:
    LeagueScreens() {
        // The deal and the consent entry are on disk before the launch, so the game starts up with
        // both in place.
        test::WriteDealFiles(Paths(), test::ReversedDeal());
        std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << "GDPR,True\n";
        LaunchToGame();
        // Both objects need services that exist only after the launch, which is why they are
        // optionals filled here and not plain members. The controller comes first because the
        // screens are given a reference to it.
        League.emplace(Server, Get<IProfileService>(), Get<IpUtil>());
        Screens.emplace(LeagueAccess{[this] { return IsOnline; }, [this] { return IsRemoved; }}, *League,
                        Get<SolitaireUiController>(), Get<pelk::IHttpClient>(), Get<ICardGameCore>(), Tracking.Manager,
                        Get<GameTimeController>(), Get<PromptQueue>());
        test::TableDriver player(*this, Get<SolitaireLogic>(), Get<TableView>());
        player.WaitForCards();
        // The checks below expect the timer to run whenever no popup holds it, so a first move is
        // made on the table here.
        player.TapStock();
    }

    void Receive(LeaderboardState state) {
        Server.State = std::move(state);
        // Waits for the fetch, so GetCurrentState already gives the new state when this returns.
        Await(League->GetStateAsync());
    }

    void Press(std::string_view button) {
        Tap(button);
        Step(0.4s);
    }

    bool IsTimerRunning() { return Get<GameTimeController>().IsRunning(); }
    std::string LastPopup() const { return Tracking.Last("lb_popup_open")["popup_type"]; }

    // The screens read both flags through callbacks that capture the fixture, so a test can flip
    // them at any time after construction.
    bool IsOnline = true;
    bool IsRemoved = false;
    TrackingCapture Tracking;
    ScriptedLeague Server;
    // Declared before Screens, so it is destroyed after the object that refers to it.
    std::optional<LeaderboardController> League;
    std::optional<LeaderboardUIController> Screens;
};

TEST_F(LeagueScreens, TheTableShowsNamesAsTheyAreAndHoldsTheTimerThroughTheRules) {
    auto state = SeasonAt(5);
    // Both names carry markup. Drawn as rich text, the first would turn bold and the second would
    // try to load an image; the plain text format and the literal "<img src=" on screen show that
    // neither happens.
    state.mutable_current_season()->mutable_league()->set_name("<b>Intern");
    state.mutable_current_season()->mutable_participants(19)->set_name("<img src=\"http://127.0.0.1:1/a.png\">");
    Receive(state);
    Press("hud/league");
    for (const auto* name : {"rivalRow/name", "leagueTable/leagueName"})
        EXPECT_EQ(Find(name)->property("textFormat").toInt(), Qt::PlainText);
    EXPECT_TRUE(ShowsText("<img src="));

    Press("leagueTable/first");
    Screenshot("how-it-works");
    EXPECT_EQ(LastPopup(), "how_works");
    Press("leagueRules/close");
    // Closing the rules leads back to the table, which still counts as an open popup and still
    // holds the timer. The timer runs again after the table itself is closed.
    EXPECT_TRUE(Screens->IsAnyPopUpOpen());
    EXPECT_FALSE(IsTimerRunning());
    Press("leagueTable/close");
    EXPECT_FALSE(Screens->IsAnyPopUpOpen());
    EXPECT_TRUE(IsTimerRunning());
}

TEST_F(LeagueScreens, TheTableAndItsRulesLetGoOnlyOfTheirOwnPause) {
    auto state = SeasonAt(5);
    state.mutable_previous_season_result()->mutable_league()->set_code("intern");
    Receive(state);
    // The season's result is up first with a pause of its own, so whatever the table and its rules
    // release later must leave that one in force.
    Screens->ShowWeekendResult();
    WaitFor("seasonResult");

    // The table over the season's result, its rules, and back to a table whose season has gone meanwhile.
    Screens->ShowLeaderboardPopUp();
    Press("leagueTable/first");
    // The season goes while the rules are open, so closing them finds no table to return to. The
    // timer stays stopped because the result screen is still there underneath.
    auto withoutSeason = state;
    withoutSeason.clear_current_season();
    Receive(withoutSeason);
    Press("leagueRules/close");
    EXPECT_FALSE(IsShown("leagueTable"));
    EXPECT_FALSE(IsTimerRunning());
    EXPECT_TRUE(Screens->IsAnyPopUpOpen());

    // The same check by the ordinary way out: the season is back, and the table is closed with its
    // own button.
    Receive(state);
    Screens->ShowLeaderboardPopUp();
    Press("leagueTable/close");
    EXPECT_FALSE(IsTimerRunning());
    EXPECT_TRUE(Screens->IsAnyPopUpOpen());

    Press("seasonResult/first");
    EXPECT_TRUE(IsTimerRunning());
    EXPECT_FALSE(Screens->IsAnyPopUpOpen());
}

TEST_F(LeagueScreens, TheButtonSurvivesEveryWayOfFailing) {
    IsOnline = false;
    Press("hud/league");
    EXPECT_FALSE(IsTimerRunning());
    Press("leagueNoInternet/close");

    // Online again, but the server has not been given a state yet: the press brings up the same
    // notice, this time with the timer running.
    IsOnline = true;
    Press("hud/league");
    EXPECT_TRUE(IsTimerRunning());
    Press("leagueNoInternet/first");

    Server.Throws = true;
    // An exception from the server travels through the awaited call to its caller. The flag is
    // reset so that the later fetches work.
    EXPECT_THROW(Await(Screens->ShowLeaderboard()), std::runtime_error);
    Server.Throws = false;

    // Cleared here so that the check for no events covers just the two presses that follow, one on
    // an empty state and one for a removed player.
    Tracking.Events.clear();
    Receive({});
    Press("hud/league");
    Receive(SeasonAt(5));
    IsRemoved = true;
    emit Get<pelk::IHttpClient>().OnIdentified({});
    Press("hud/league");
    EXPECT_THAT(Tracking.Names(), testing::IsEmpty());
    EXPECT_TRUE(Get<SolitaireUiController>().LeagueBtn.IsInteractable());
}

TEST_F(LeagueScreens, ASeasonInTheSameLeagueIsCheeredDownToTenthPlace) {
    // The two rows sit on either side of the limit: place 10 still gets the cheering words, place
    // 11 the neutral ones.
    for (const auto& [position, title, button] :
         {std::tuple{10, "You're awesome!", "Hooray!"}, {11, "Results are in!", "Let's do this!"}}) {
        Server.State = SeasonAt(20);
        auto& result = *Server.State->mutable_previous_season_result();
        result.mutable_league()->set_code("intern");
        result.set_position(position);
        result.set_games_finished(23);
        LeaderboardCheats(*Screens, *League).SeasonEndInCurrentLeague();
        // This is a static, so a value left in it would carry over into the next round and into
        // other tests.
        SandboxLeaderboardService::PreviousSeasonLeagueCode.reset();
        WaitFor("seasonResult");

        EXPECT_EQ(TextOf("seasonResult/headline"), title);
        EXPECT_EQ(TextOf("seasonResult/first"), button);
        EXPECT_EQ(TextOf("seasonResult/figure"), std::to_string(position));
        EXPECT_EQ(LastPopup(), "league_upgrade");
        Screenshot("season-result");
        Press("seasonResult/close");
        // Closing the screen also takes the result out of the controller's state, so it is not
        // there to be shown again.
        EXPECT_FALSE(League->GetCurrentState()->has_previous_season_result());
        EXPECT_TRUE(IsTimerRunning());
    }
}

TEST_F(LeagueScreens, APlayerWhoIsNotFirstIsEncouragedOnceEachThursday) {
    const QDateTime thursday(QDate(2027, 3, 18), QTime(23, 0), Clock::Instance().TimeZone());
    // The rows build on each other: Wednesday shows nothing, first place on Thursday shows nothing
    // and does not use up the day, ninth place is cheered, a second try that day is not, and a
    // week later second place is cheered again.
    for (const auto& [day, position, isShown] :
         {std::tuple{-1, 9, false}, {0, 1, false}, {0, 9, true}, {0, 9, false}, {7, 2, true}}) {
        Clock::Instance().SetDate(thursday.addDays(day));
        Receive(SeasonAt(position));
        Screens->TryShowKeepGoing();
        Step(0.4s);
        // Stops at the first mismatch, since what a later row expects depends on what earlier rows
        // have shown.
        ASSERT_EQ(IsShown("leagueKeepGoing"), isShown) << day << ' ' << position;
        if (isShown) {
            Screenshot("keep-going");
            Press("leagueKeepGoing/first");
        }
    }
}

TEST_F(LeagueScreens, ASeasonsResultAndTheThursdayCheerComeOneAfterTheOther) {
    Clock::Instance().SetDate(QDateTime(QDate(2027, 3, 18), QTime(12, 0), Clock::Instance().TimeZone()));
    auto state = SeasonAt(5);
    state.mutable_previous_season_result()->mutable_league()->set_code("intern");
    Receive(state);
    Screens->ShowWeekendResult();
    // Both prompts are requested back to back, and the cheer has to wait until the result has been
    // answered.
    Screens->TryShowKeepGoing();
    WaitFor("seasonResult");
    Step(0.4s);
    EXPECT_FALSE(IsShown("leagueKeepGoing"));

    Press("seasonResult/first");
    WaitFor("leagueKeepGoing");
    EXPECT_FALSE(IsShown("seasonResult"));
    // Unlike the season's result, the cheer leaves the timer running.
    EXPECT_TRUE(IsTimerRunning());
    Press("leagueKeepGoing/first");
    EXPECT_FALSE(Get<PromptQueue>().IsPromptUp());
}

TEST_F(LeagueScreens, MissingProgressNeitherStrandsTheResultScreenNorPromisesAMultiplier) {
    auto& congrats = Get<CongratsController>();
    const LeagueResultBlock block(congrats, *League, *Screens, Get<ISoundManager>());

    auto withoutQualification = SeasonAt(5);
    withoutQualification.set_status(LeaderboardState::QUALIFICATION);
    auto withoutNextStep = SeasonAt(5);
    // Progress stands at 4 of 10, yet the state has no next multiplier to announce.
    withoutNextStep.mutable_current_season()->mutable_multiplier_progress()->set_current(4);
    withoutNextStep.mutable_current_season()->mutable_multiplier_progress()->set_target(10);

    for (const auto& state : {withoutQualification, SeasonAt(5), withoutNextStep}) {
        Receive(state);
        League->FinishGameAsync(100);
        congrats.ShowResultScreen();
        Step(2.5s);
        // A block that waited for the missing progress would keep this button disabled, and the
        // player could not leave the result screen.
        EXPECT_TRUE(Find("nextGame")->isEnabled());
        for (const auto* promise : {"qualification", "bubble", "leagueMultiplier", "leagueJoin"})
            EXPECT_FALSE(IsShown(promise)) << promise;
    }
}

} // namespace
} // namespace tavrin::cindra
