/*
 * Checks the result screen: how it formats the figures of a deal, which ones it marks as a new
 * best, and how it behaves when it is made before it is needed. Most tests change the sample
 * Result and call Show, which hands it to the fixture's controller and lets time pass before the
 * texts are read. The tests for making ahead use controllers of their own, and look into the
 * Nursery, where a prepared screen waits until it is taken to its layer.
 */
#include "analytics/capture/tracking_capture.h"
#include "engine/nursery.h"
#include "engine/stage.h"
#include "game/features/result/congrats_controller.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

class ResultScreen : public test::EngineTest {
public:
    // The values may be changed and shown again as often as a test likes; the same screen takes
    // the new ones.
    void Show() {
        Screen.SetValues(Result);
        Step(4s);
    }

    // No figure here beats or equals its best. The times show the format: 3725 seconds are 62
    // minutes and 5 seconds, shown as 62:05 without hours, and 125.7 seconds lose their fraction
    // and become 02:05.
    RoundResult Result{.BestTime = 125.7f,
                       .BestTurns = 98,
                       .BestScore = 2150,
                       .RoundTime = 3725,
                       .TurnCount = 129,
                       .ScoreCount = 1385,
                       .DailyChallengeActualMonthSuccessChallengesNext = 4,
                       .DailyChallengeActualMonthChallengesCount = 31,
                       .DailyChallengeDate{2027, 3, 7}};
    TrackingCapture Tracking;
    CongratsController Screen{Tracking.Manager};
};

TEST_F(ResultScreen, ShowsTheDealBesideTheBests) {
    Show();
    Screenshot("result-no-record");
    const std::pair<const char*, const char*> texts[] = {{"score/value", "1385"},
                                                         {"score/best", "Best 2150"},
                                                         {"time/value", "62:05"},
                                                         {"time/best", "Best 02:05"},
                                                         {"moves/value", "129"},
                                                         {"moves/best", "Best 98"},
                                                         {"dailyChallenge/date", "Mar,07"},
                                                         {"dailyChallenge/progress", "4/31"}};
    for (const auto& [name, text] : texts)
        EXPECT_EQ(TextOf(name), text);
    EXPECT_FALSE(IsShown("newBest"));
}

TEST_F(ResultScreen, ATimeBeyondTheLongestShownOrBelowNothingShowsTheNearestThatFits) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // The longest time shown is 999:59, or 59999 seconds. The value has to be limited before it
    // becomes a whole number: 3e9 does not fit a 32-bit int, and converting a float that is out of
    // range, infinite or not a number is undefined in C++. Not a number counts as zero.
    const std::pair<float, const char*> times[] = {{3e9f, "999:59"},     {59999.9f, "999:59"},
                                                   {infinity, "999:59"}, {std::nanf(""), "00:00"},
                                                   {-5, "00:00"},        {-infinity, "00:00"}};
    // Kept so that each step changes one time alone and the other goes back to its usual value.
    const RoundResult usual = Result;
    for (const auto& [time, text] : times) {
        Result = usual;
        Result.RoundTime = time;
        Show();
        EXPECT_EQ(TextOf("time/value"), text) << time;
        Result = usual;
        Result.BestTime = time;
        Show();
        EXPECT_EQ(TextOf("time/best"), std::string("Best ") + text) << time;
    }

    Result = usual;
    Result.RoundTime = Result.BestTime = 3e9f;
    Show();
    Screenshot("result-longest-time");
    // The compact layout must apply the same limit, so the longest time is checked there as well.
    Screen.SetBlock(CongratsController::Block::Participation);
    StepFrames();
    EXPECT_EQ(TextOf("time/value"), "999:59");
    Screenshot("result-longest-time-compact");
}

TEST_F(ResultScreen, AFigureThatEqualsTheBestOrHasNoneIsMarked) {
    // A best of 0 means that there is none yet, so the score is marked. The turns are marked for
    // equalling their best, while 3725 seconds against 125.7 are not.
    Result.BestScore = 0;
    Result.BestTurns = Result.TurnCount;
    Show();
    EXPECT_TRUE(IsShown("score/newBest"));
    EXPECT_TRUE(IsShown("moves/newBest"));
    EXPECT_FALSE(IsShown("time/newBest"));

    Screen.SetBlock(CongratsController::Block::Participation);
    StepFrames();
    Screenshot("result-compact");
    // In this block the moves carry no mark, and the score's figure has the highlight colour.
    EXPECT_EQ(Find("score/value")->property("color").value<QColor>().name(), "#ffff45");
    EXPECT_FALSE(IsShown("moves/newBest"));
}

TEST_F(ResultScreen, ComesBackFromTheDailyChallengesAsItWas) {
    Show();
    Tap("dailyChallenge");
    WaitUntilGone("resultScreen");

    // No values are handed over again, so the screen has to bring back those it had.
    Screen.ShowResultScreen();
    WaitFor("resultScreen");
    EXPECT_EQ(TextOf("score/value"), "1385");
    Tap("nextGame");
    EXPECT_THAT(Tracking.Names(), testing::ElementsAre("result_dc_click", "result_next_game_click"));
}

// Made ahead, a little at a time, the screen stays out of sight until it is shown, whether it is still being made then
// or has long been.
TEST_F(ResultScreen, MadeAheadItStaysOutOfSightUntilShown) {
    Stage::Instance().Window();
    const QQuickItem& nursery = Nursery::Instance().Item();
    for (const Seconds ahead : {Seconds(0.55s), Seconds(3s)}) {
        // A new controller for each round, since a screen that was already shown would not be made
        // ahead.
        CongratsController screen{Tracking.Manager};
        screen.Prepare();
        Step(ahead);
        EXPECT_FALSE(IsShown("resultScreen"));
        if (ahead > 1s) {
            // Checked for the longer wait alone, when the finished screen must be resting in the
            // nursery.
            EXPECT_EQ(nursery.childItems().size(), 1);
        }

        screen.SetValues(Result);
        Step(4s);
        ASSERT_TRUE(IsShown("resultScreen"));
        // Taking the screen moves it out of the nursery and under the layer, rather than making a
        // second one.
        EXPECT_EQ(Find("resultScreen")->parentItem(), &Stage::Instance().LayerItem(Layer::Screens));
        EXPECT_EQ(TextOf("score/value"), "1385");
        EXPECT_TRUE(nursery.childItems().isEmpty());
        Tap("nextGame");
    }
}

// Dropped before it is taken, whether it is still being made or whole, the screen goes with what it was made of, and
// its making stops.
TEST_F(ResultScreen, MadeAheadAndDroppedItLeavesNothingBehind) {
    Stage::Instance().Window();
    const QQuickItem& nursery = Nursery::Instance().Item();
    // The short waits stop the making at two different points, and the long one lets it finish.
    for (const Seconds ahead : {Seconds(0.52s), Seconds(0.6s), Seconds(3s)}) {
        std::vector<QPointer<QQuickItem>> made;
        {
            CongratsController screen{Tracking.Manager};
            screen.Prepare();
            Step(ahead);
            // Makes sure that there is something to leave behind; with an empty list the last
            // check below would hold without proving anything.
            ASSERT_EQ(nursery.childItems().size(), 1) << ahead.count() << " s ahead";
            for (QQuickItem* item : nursery.childItems())
                made.emplace_back(item);
        }
        // Gives a making that was not stopped the time to put new items into the nursery.
        Step(1s);
        EXPECT_TRUE(nursery.childItems().isEmpty()) << ahead.count() << " s ahead";
        EXPECT_TRUE(std::ranges::all_of(made, &QPointer<QQuickItem>::isNull)) << ahead.count() << " s ahead";
    }
}

} // namespace
} // namespace tavrin::cindra
