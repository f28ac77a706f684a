/*
 * Plays through league seasons in the game's own interface against a local game server:
 * qualifying, joining, climbing, leaving, coming back a week later and losing the connection. Win
 * takes a game to its result screen, while Report only sends results to the league, which lets a
 * test reach a given number of wins quickly. The server's state outlasts a relaunch, so closing
 * the game, changing the clock or the saved data and launching again gives the next start
 * something new to show. Win begins at the table, so a test leaves the previous result screen
 * before it calls Win again.
 */
#include "engine/display.h"
#include "engine/nursery.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "game/features/league/service/leaderboard_controller.h"
#include "playthrough/support/game_server.h"

#include <tavrin/cindra/protocol/game/leaderboard.pb.h>

#include <fstream>

namespace tavrin::cindra {
namespace {

using proto::game::LeaderboardState;

class LeagueSeason : public test::Playthrough {
public:
    LeagueSeason() {
        test::WriteDealFiles(Paths(), test::ReversedDeal());
        std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << "GDPR,True\n";
        LaunchToGame();
    }

    LeaderboardController& League() { return Get<LeaderboardController>(); }
    // Returns a copy, so a season kept in a variable does not follow later results; call it again
    // after a win.
    proto::game::LeaderboardSeason Season() { return League().GetCurrentState()->current_season(); }
    // Built anew for each call, because the logic and the view are replaced when a test closes and
    // relaunches the game.
    test::TableDriver Player() { return {*this, Get<SolitaireLogic>(), Get<TableView>()}; }

    void WaitForTable() {
        // The streak bar has to be gone before the cards are waited for and tapped.
        WaitUntilGone("streakBar");
        Player().WaitForCards();
    }

    /// Ends on the result screen, past whatever else a win brings up.
    void Win(int score) {
        WaitForTable();
        Player().TapStock();
        // The score is set directly and the win is declared, so no cards need to be played out.
        Get<SolitaireLogic>().SetScore(score);
        Get<SolitaireLogic>().HandleGameWin();
        // A win may bring the reward menu first or go straight to the result screen. Waiting for
        // just one of them would stall in the other case.
        StepUntil([&] { return IsShown("resultScreen") || IsShown("rewardMenu/collect"); });
        if (IsShown("rewardMenu/collect"))
            Press("rewardMenu/collect");
        WaitFor("resultScreen");
        // The promotion and the rating do not come with each win, so they are closed only if they
        // are up.
        if (IsShown("promotion"))
            Press("promotion/close");
        if (IsShown("rateUs"))
            Press("rateUs/second");
    }

    QRectF SceneRect(std::string_view name) {
        // Scene coordinates make items with different parents comparable.
        const QQuickItem& item = *Find(name);
        return item.mapRectToScene(item.boundingRect());
    }

    void Press(std::string_view button) {
        // Some buttons are shown before they can be used, such as nextGame while the result is
        // still playing, so being visible is not enough for a tap.
        StepUntil([&] { return IsShown(button) && Find(button)->isEnabled(); });
        Step(0.4s);
        Tap(button);
        Step(0.4s);
    }

    /// Reports wins without playing them.
    void Report(int wins, int score) {
        for (int win = 0; win < wins; ++win) {
            League().FinishGameAsync(score);
            // The call above is not awaited; settling here lets one result finish before the next
            // is sent.
            Settle();
        }
    }

    void Join() {
        // Qualification takes four wins, so these four open the way for the registration. No
        // result screen comes up, and the player stays at the table.
        Report(4, 100);
        Await(League().RegisterAsync("Ada L"));
        WaitForTable();
    }

    void ReturnNextWeek() {
        // The clock moves on before the relaunch, so the new start finds last week's season over.
        Clock::Instance().SetDate(Clock::Instance().UtcNow().addDays(7));
        Close();
        LaunchToGame();
    }

    // Members are initialized before the constructor's body runs, so the server is already there
    // when the body launches the game.
    test::GameServer Server{*this};
};

TEST_F(LeagueSeason, ANewPlayerQualifiesClimbsLeavesReturnsAndEndsASeason) {
    WaitForTable();
    Press("hud/league");
    // The number stands between tags, so matching ">4<" accepts a lone 4 and not, say, 14.
    EXPECT_THAT(TextOf("gamesLeft"), testing::HasSubstr(">4<"));
    Screenshot("qualification");
    Press("leagueQualification/first");

    Win(500);
    // The button is still disabled right after the win and becomes usable as the result plays out.
    EXPECT_FALSE(Find("nextGame")->isEnabled());
    Step(2s);
    EXPECT_EQ(TextOf("qualification/games"), "1/4");
    Screenshot("result-qualification");
    // Where the cross-promotion lies below the fold, the page plainly goes on there.
    EXPECT_TRUE(SceneRect("crossPromoSpot").bottom() <= SceneRect("nextGame").top() ||
                Find("resultScreen/moreBelow")->isVisible());
    // A small block that the fold cuts fades whole, with the tag over it, rather than showing that bright over a ghost.
    if (IsShown("resultScreen/moreBelow")) {
        const QRectF fade = SceneRect("resultScreen/moreBelow");
        for (const char* block : {"resultScreen/dailyChallenge", "crossPromoSpot"}) {
            const QRectF shown = SceneRect(block);
            // Only a block that crosses the fade's lower edge counts as cut. With a fade from 600
            // to 700, a block from 650 to 760 passes, since 600 is at most 651, while one from 580
            // to 760 fails, since 600 is more than 581.
            if (shown.top() < fade.bottom() && shown.bottom() > fade.bottom()) {
                EXPECT_LE(fade.top(), shown.top() + 1) << block;
            }
        }
    }
    Press("nextGame");
    // One win played, two reported and one more played make the four that qualify. The last is
    // played because the offer comes over its result screen.
    Report(2, 500);
    Win(500);
    WaitFor("leagueJoin");
    Screenshot("join");
    Press("leagueJoin/first");
    Type("Idiot");
    Press("leagueNameEntry/first");
    EXPECT_TRUE(ShowsText("Bad word, select another one please."));
    Screenshot("name");
    // The refused text stays in the field, so this typing makes it "Idiotic Al". The new name is
    // accepted although it begins with the refused word.
    Type("ic Al");
    Press("leagueNameEntry/first");
    // The screen shows the league that the player has joined, not the wins that unlocked it.
    WaitFor("resultTable/myRow");
    EXPECT_FALSE(IsShown("qualification"));
    EXPECT_EQ(TextOf("resultTable/myRow/name"), "Idiotic Al");
    Screenshot("result-joined");
    Press("nextGame");
    // A new member without a score starts in last place.
    ASSERT_EQ(Season().my_position(), 30);

    Win(1000);
    const int place = Season().my_position();
    ASSERT_LT(place, 30);
    EXPECT_EQ(TextOf("myRow/name"), "Idiotic Al");
    // The table first shows the old rank, although the server has already given the new place, and
    // then plays the climb. The rank is checked again once the bubble is up.
    EXPECT_EQ(TextOf("myRow/rank"), "30.");
    Step(4.4s);
    Screenshot("result-climb");
    WaitFor("bubble");
    EXPECT_EQ(TextOf("myRow/rank"), std::to_string(place) + '.');
    EXPECT_EQ(TextOf("myRow/points"), "1000");
    EXPECT_THAT(TextOf("bubble"), testing::ContainsRegex("x1.0.*x1.2.*>2<.* more wins!"));
    Screenshot("result-table");
    Press("nextGame");

    // The bubble promised x1.2 after two more wins: this is the first of them and the next line
    // plays the second, so the multiplier screen follows.
    Report(1, 100);
    Win(100);
    WaitFor("leagueMultiplier");
    EXPECT_EQ(TextOf("leagueMultiplier/figure"), "x1.2");
    Screenshot("multiplier");
    Press("leagueMultiplier/first");
    Press("nextGame");

    WaitForTable();
    Press("hud/settings");
    ScrollTo("leaveLeague");
    Press("leaveLeague");
    Screenshot("leave");
    Press("leagueLeave/first");
    EXPECT_FALSE(IsShown("leaveLeague"));
    Press("settingsPage/close");
    Press("hud/league");
    Screenshot("rejoin");
    Press("leagueRejoin/first");
    WaitFor("leagueTable");
    // Rejoining asks for no name, and the one given at first is back in the player's row.
    EXPECT_EQ(TextOf("leagueTable/myRow/name"), "Idiotic Al");
    Press("leagueTable/second");

    // Two high scores lift the player into a place that carries a medal, which the table then has
    // to show.
    Report(2, 3000);
    Press("hud/league");
    EXPECT_TRUE(IsShown("leagueTable/myRow/medal"));
    Screenshot("table");
    // The table's card leaves the row of figures above it and the bar below it whole.
    EXPECT_GE(SceneRect("leagueTable/card").top(), SceneRect("hud/score").bottom());
    EXPECT_LE(SceneRect("leagueTable/card").bottom(), SceneRect("hud/settings").top());

    ReturnNextWeek();
    // The player moves up a league, so this screen comes in place of the plain season result. Its
    // two badges are told apart by their files: the league entered and the league played.
    WaitFor("leagueChange");
    EXPECT_EQ(TextOf("leagueChange/leagueName"), "Novice");
    EXPECT_EQ(Find("leagueChange/enteredLeague")->property("source").toUrl().fileName(), "novice.svg");
    EXPECT_EQ(Find("leagueChange/playedLeague")->property("source").toUrl().fileName(), "intern.svg");
    EXPECT_TRUE(ShowsText("you are now entering"));
    EXPECT_FALSE(ShowsText("LAEGUE"));
    Screenshot("season-promoted");
    WaitUntilGone("streakBar");
    Press("leagueChange/first");
    // Pressing the button clears the result from the state, not just from the screen.
    EXPECT_FALSE(League().GetCurrentState()->has_previous_season_result());
}

// The offer comes over the result screen as the qualification's bar is full: it is made in the frames of the fill,
// so that its coming takes no long frame.
TEST_F(LeagueSeason, TheOfferToJoinIsMadeWhileTheBarFills) {
    // Three wins are reported, so the one played next is the fourth, and its result screen shows
    // the bar filling up.
    Report(3, 100);
    Win(500);
    const QQuickItem& nursery = Nursery::Instance().Item();
    // Looks for the offer among the nursery's direct children, where it sits while it is being
    // made and not yet shown.
    const auto isMaking = [&nursery] {
        return std::ranges::any_of(nursery.childItems(),
                                   [](const QQuickItem* item) { return item->objectName() == "leagueJoin"; });
    };
    bool wasMadeAhead = false;
    // Runs for at most 200 steps of 0.02 s, four seconds in all. The nursery is looked at before
    // each step, and one sighting is enough to set the flag for good.
    for (int frame = 0; frame < 200 && !IsShown("leagueJoin"); ++frame) {
        wasMadeAhead = wasMadeAhead || isMaking();
        Step(0.02s);
    }
    ASSERT_TRUE(IsShown("leagueJoin"));
    EXPECT_TRUE(wasMadeAhead);
    // Once shown, the offer has left the nursery.
    EXPECT_FALSE(isMaking());
    Press("leagueJoin/second");
    WaitUntilGone("leagueJoin");
}

TEST_F(LeagueSeason, APlayerWhoPutsOffJoiningIsNotAskedAgainAfterEachWinAndCanJoinFromTheButton) {
    Report(3, 100);
    Win(500);
    WaitFor("leagueJoin");
    Press("leagueJoin/second");
    Settle();
    // Putting the offer off gives the same status as leaving a league, although this player was
    // never in one.
    EXPECT_EQ(League().GetCurrentState()->status(), LeaderboardState::LEFT);
    Press("nextGame");

    for (int win = 0; win < 2; ++win) {
        Win(500);
        Step(4s);
        EXPECT_FALSE(IsShown("leagueJoin")) << win;
        EXPECT_FALSE(IsShown("qualification")) << win;
        Screenshot("result-after-later");
        Press("nextGame");
    }

    // Never having joined, the player is asked for a name as on the first offer, and then sees the table.
    WaitForTable();
    Press("hud/league");
    WaitFor("leagueJoin");
    // The status alone would suggest a player coming back, so this checks that the first-time
    // offer is chosen instead.
    EXPECT_FALSE(IsShown("leagueRejoin"));
    Screenshot("join-after-later");
    Press("leagueJoin/first");
    Type("Grace H");
    Press("leagueNameEntry/first");
    WaitFor("leagueTable");
    EXPECT_EQ(League().GetCurrentState()->status(), LeaderboardState::PARTICIPATION);
    EXPECT_EQ(TextOf("leagueTable/myRow/name"), "Grace H");
    // Kept in a variable because Season returns a copy: iterators into a temporary would dangle
    // after the statement.
    const auto season = Season();
    const auto me = std::ranges::find_if(season.participants(),
                                         [&](const auto& row) { return row.position() == season.my_position(); });
    ASSERT_NE(me, season.participants().end());
    EXPECT_FALSE(me->country_code().empty()) << "the row has a flag";
    Screenshot("table-after-later");
}

TEST_F(LeagueSeason, TheRatingAndTheJoinOfferOfOneWinComeOneAfterTheOther) {
    Close();
    // Appended while the game is closed, so that the running game cannot write over it and the
    // next launch reads it.
    std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << "LastSuccessionWins,2\n";
    LaunchToGame();
    Report(3, 100);
    WaitForTable();
    // The win is spelled out here because Win would dismiss the rating, which this test needs to
    // keep open.
    Player().TapStock();
    Get<SolitaireLogic>().HandleGameWin();
    Press("rewardMenu/collect");
    WaitFor("rateUs");
    WaitFor("resultScreen");
    Step(5s);
    EXPECT_FALSE(IsShown("leagueJoin")) << "the offer waits for the rating to be answered";
    Press("rateUs/second");
    WaitFor("leagueJoin");
    EXPECT_FALSE(IsShown("rateUs"));
    Press("leagueJoin/first");
    WaitFor("leagueNameEntry");
    EXPECT_FALSE(IsShown("rateUs"));
}

TEST_F(LeagueSeason, AWinIsShownMultipliedAndSentRaw) {
    Join();
    // Six wins after joining bring the multiplier to x1.5, so the 1000 scored next is shown as
    // 1500. The six scores of 100 do not add to the league's figure, which also stands at 1500.
    Report(6, 100);
    ASSERT_EQ(League().SeasonMultiplier(), 1.5f);

    Win(1000);
    Step(3s);
    EXPECT_TRUE(ShowsText("1500"));
    EXPECT_EQ(Get<SolitaireLogic>().ScoreCount(), 1500);
    // The server multiplies too, so a score that had been multiplied already would stand at 2250.
    EXPECT_EQ(League().GetMyScore(), 1500);
}

TEST_F(LeagueSeason, AtStartTheThemesWaitUntilTheSeasonsResultIsClosed) {
    Join();
    Report(1, 100);
    Clock::Instance().SetDate(Clock::Instance().UtcNow().addDays(7));
    Close();
    // The leading line break puts the entry on a line of its own, however the saved file ends.
    std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << "\nTotalDeckWin,5\n";
    LaunchToGame();
    // Which of the two screens comes depends on whether the player changes league, and the test
    // holds for either.
    StepUntil([&] { return IsShown("seasonResult") || IsShown("leagueChange"); });
    const std::string result = IsShown("seasonResult") ? "seasonResult" : "leagueChange";
    WaitUntilGone("streakBar");
    // Leaves time for the tutorial to turn up too early before its absence is checked.
    Step(3s);
    EXPECT_FALSE(IsShown("customizationTutorial"));
    EXPECT_FALSE(IsShown("themesPage"));

    Press(result + "/first");
    WaitFor("customizationTutorial");
    EXPECT_TRUE(IsShown("themesPage"));
    EXPECT_FALSE(IsShown(result));
    Screenshot("themes-after-season");
}

TEST_F(LeagueSeason, TheResultScreenShowsItsWholeHeaderAboveTheLeagueTheDayAndTheCreative) {
    Join();
    Win(1000);
    Step(5s);
    Screenshot("result-every-block");
    for (const char* block : {"resultTable", "resultScreen/dailyChallenge", "crossPromoSpot"})
        EXPECT_TRUE(IsShown(block)) << block;
    // Whole, and where the page starts: the page that scrolls holds it at its top.
    ASSERT_TRUE(IsShown("resultScreen/hero/star"));
    const QRectF star = SceneRect("resultScreen/hero/star"), headline = SceneRect("resultScreen/headline");
    EXPECT_GE(star.top(), Display::Instance().SafeTop()) << "clear of the cut-out";
    // The star may shrink to make room, but not below 0.7 of 64, which is 44.8.
    EXPECT_GE(star.height(), 64 * 0.7);
    EXPECT_GE(headline.top(), star.bottom() - 1) << "under the stars, away from the top edge";
}

TEST_F(LeagueSeason, TheTabletHoldsTheQualifyingAndTheLeaguesResultWholeAboveNextGame) {
    // The constructor has already launched the game, so it is closed and launched again for the
    // device to take effect.
    NextDevice = Tablet;
    Close();
    LaunchToGame();
    // Run once for the qualifying result and once for the league's, with the name telling which
    // one failed. The page must fit without scrolling, and not by shrinking the stars.
    const auto expectWhole = [&](const char* result) {
        EXPECT_LE(SceneRect("crossPromoSpot").bottom(), SceneRect("nextGame").top()) << result;
        EXPECT_FALSE(IsShown("resultScreen/moreBelow")) << result;
        EXPECT_GE(SceneRect("resultScreen/hero/star").height(), 64 * 0.7) << result;
    };
    Win(500);
    Step(2s);
    expectWhole("qualifying");
    // Time and moves stand beside the score there, on the level of its figure.
    const QRectF score = SceneRect("resultScreen/score/value");
    for (const char* figure : {"resultScreen/time/value", "resultScreen/moves/value"})
        EXPECT_TRUE(SceneRect(figure).top() < score.bottom() && SceneRect(figure).bottom() > score.top()) << figure;
    Press("nextGame");

    // The league's table, its bar, the day's challenge and the creative, under stars that keep their size.
    Join();
    Win(1000);
    Step(5s);
    ASSERT_TRUE(IsShown("resultTable"));
    expectWhole("league");
}

TEST_F(LeagueSeason, TheGamePlaysOnWhenTheServerGoesAway) {
    Join();
    Server.Stop();
    // The server is gone, but the table still opens with the state fetched earlier. The notice
    // comes only after a win could not be reported.
    Press("hud/league");
    Press("leagueTable/close");

    Win(800);
    EXPECT_FALSE(IsShown("resultTable"));
    Press("nextGame");
    WaitForTable();
    Press("hud/league");
    WaitFor("leagueNoInternet");
    Screenshot("no-internet");
    Press("leagueNoInternet/first");

    // The next press after the restart shows the table again, without a relaunch.
    Server.Restart();
    Press("hud/league");
    WaitFor("leagueTable");
}

} // namespace
} // namespace tavrin::cindra
