/*
 * Checks the win streak from the bar that grows after a win to the menu that hands out the cups'
 * rewards, with the warning before a new game in between. Bar and Menu work on the same ladder of
 * cups and the same tracked game data, so a win recorded there moves the bar and sets what the
 * menu can offer. Tests begin with StartAt, may call Win to climb one step, and then open the menu
 * to browse or to collect.
 */
#include "analytics/capture/tracking_capture.h"
#include "engine/resources.h"
#include "game/features/streak/new_game_confirmation.h"
#include "game/features/streak/reward_menu.h"
#include "game/features/streak/win_streak_controller.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;

class Streak : public test::EngineTest {
public:
    void StartAt(int wins) {
        // Menu refers to the controller inside Bar, which emplace destroys, so it has to go first.
        // The wins are set before Start, which reads them to place the bar.
        Menu.reset();
        Tracking.Game.LastSuccessionWins = wins;
        Bar.emplace(Tracking.Game, Cups).Start();
        Menu.emplace([](RewardType) { return QPointF(200, 700); }, *Bar, Cups, Tracking.Game, Tracking.Ads,
                     Tracking.Manager);
        WaitUntilGone("streakBar");
    }

    /// As the table does it. Returns when the bar hands on.
    void Win() {
        bool handedOn = false;
        // A hidden bar hands on at once without any animation, so it has to be made visible first.
        Bar->SetVisibility(true);
        Bar->UpdateProcessLineAnimated(++Tracking.Game.LastSuccessionWins, [&] { handedOn = true; });
        StepUntil([&] { return handedOn; });
    }

    void OpenToCollect() {
        Menu->Init([this] { Menu->Animate(); });
        WaitFor("rewardMenu");
    }

    // The picture's path tells the cups apart, as the items keep their names whichever cup they
    // show.
    std::string CupOn(std::string_view name) { return Find(name)->property("path").toString().toStdString(); }

    TrackingCapture Tracking;
    WinStreakData Cups = WinStreakData::Load();
    std::optional<WinStreakController> Bar;
    std::optional<RewardMenu> Menu;
};

// Progress runs between the cup already won and the next one: 5 wins give (5 - 3) / (7 - 3) = 0.5,
// and 275 give 75 / 300 = 0.25. From the last cup on both goals are 500, where that division has
// no answer, and the bar counts as full.
TEST_F(Streak, AStartAimsAtTheFirstCupAboveTheStreak) {
    const struct {
        int Wins, Done, Actual;
        double Progress;
    } cases[] = {{0, 0, 3, 0},          {5, 3, 7, 0.5},     {7, 7, 15, 0},
                 {275, 200, 500, 0.25}, {500, 500, 500, 1}, {612, 500, 500, 1}};
    for (const auto& [wins, done, actual, progress] : cases) {
        SCOPED_TRACE(wins);
        StartAt(wins);
        EXPECT_EQ(Bar->DoneGoal().WinsCount, done);
        EXPECT_EQ(Bar->ActualGoalWins(), actual);
        EXPECT_DOUBLE_EQ(Bar->GetCurrentProgressSlider(), progress);
    }
}

TEST_F(Streak, ReachingACupMovesOnToTheNextAndALossEmptiesTheBar) {
    StartAt(6);
    Win();
    EXPECT_TRUE(Bar->IsStreak());
    // The seventh win reaches the cup at 7, so the bar starts again at empty on the stretch from 7
    // to 15.
    EXPECT_EQ(TextOf("streakBar/progress"), "7/15");
    EXPECT_EQ(CupOn("doneCup"), "art/trophies/cup_silver.svg");
    EXPECT_EQ(CupOn("nextCup"), "art/trophies/cup_gold.svg");
    EXPECT_EQ(Bar->GetCurrentProgressSlider(), 0);
    EXPECT_EQ(Tracking.Game.NextWinStreakGoal, 15);

    Bar->AddLose();
    EXPECT_EQ(TextOf("streakBar/progress"), "0/3");
    EXPECT_EQ(CupOn("doneCup"), "art/trophies/cup_default.svg");
    EXPECT_EQ(Tracking.Game.NextWinStreakGoal, 3);
    // A loss resets the bar and the next goal, but leaves the recorded wins to others.
    EXPECT_EQ(Tracking.Game.LastSuccessionWins, 7);
}

TEST_F(Streak, TheBarFollowsAStreakThatChangedWithoutIt) {
    StartAt(20);
    Tracking.Game.LastSuccessionWins = 0;
    // The recorded streak is now 1, and the bar must show that instead of going on from 20 to 21.
    Win();
    EXPECT_EQ(TextOf("streakBar/progress"), "1/3");
}

TEST_F(Streak, ABarThatIsHiddenOrBusyHandsOnAtOnce) {
    StartAt(1);
    int calls = 0;
    Bar->UpdateProcessLineAnimated(2, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    Bar->SetVisibility(true);
    // Keeps the bar busy, and shows that an empty callback is accepted. The call after it arrives
    // during the animation: it hands on at once and the bar stays at 2.
    Bar->UpdateProcessLineAnimated(2, {});
    Bar->UpdateProcessLineAnimated(3, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Bar->ShownWins(), 2);
}

TEST_F(Streak, TheWarningRunsOnlyTheActionsOfItsLatestOpeningAndClosingRunsNone) {
    StartAt(5);
    NewGameConfirmation warning(*Bar, Tracking.Options);
    std::string calls;
    const auto open = [&] {
        warning.Init([&] { calls += "reject "; }, [&] { calls += "accept "; }).AddOnRejectListener([&] {
            calls += "then";
        });
        WaitFor("streakWarning");
    };
    open();
    PressBack();
    WaitUntilGone("streakWarning");
    open();
    Tap("streakWarning/second");
    // The first opening was closed with the back key and ran nothing. Its actions must not pile up
    // either, or the second would give "reject then" twice. The added listener runs after the
    // action itself.
    EXPECT_EQ(calls, "reject then");
    EXPECT_FALSE(warning.IsShown());
}

TEST_F(Streak, TheArrowsBrowseTheCupsAndStopAtTheEnds) {
    StartAt(5);
    // The menu opens at the cup being aimed at, which is 7 for a streak of 5.
    Menu->ShowFromWinStreak();
    WaitFor("rewardMenu");
    EXPECT_EQ(TextOf("rewardMenu/progress"), "5/7");
    EXPECT_TRUE(IsShown("cup3/collected"));
    EXPECT_FALSE(IsShown("cup7/collected"));
    EXPECT_FALSE(IsShown("collect"));

    Tap("previous");
    // The second tap finds no cup before the first. The progress there is capped at the cup's own
    // goal, so 5 wins read 3/3.
    Tap("previous");
    EXPECT_EQ(TextOf("rewardMenu/progress"), "3/3");
    EXPECT_FALSE(IsShown("hintReward"));

    // Taps on past the last cup to show that the strip stops there.
    for (int step = 0; step < 9; ++step)
        Tap("next");
    EXPECT_EQ(TextOf("rewardMenu/progress"), "5/500");
    EXPECT_TRUE(IsShown("noAdsReward"));
    EXPECT_TRUE(Find("cupStrip")->property("atXEnd").toBool());

    Tap("rewardMenu/close");
    EXPECT_THAT(Tracking.Names(), ElementsAre("streak_rewards_open", "streak_rewards_close"));
}

TEST_F(Streak, RewardsAreCollectedOnceAndOnlyTheLastCupSwitchesAdsOff) {
    StartAt(199);
    Win();
    OpenToCollect();
    EXPECT_EQ(TextOf("rewardMenu/progress"), "200/200");
    EXPECT_EQ(TextOf("shuffleReward/count"), "+6");
    Tap("collect");
    // Disabled while the reward is still flying, so a second tap cannot collect it again.
    EXPECT_FALSE(Find("collect")->isEnabled());
    EXPECT_TRUE(IsShown("shuffleRewardFlight"));
    WaitUntilGone("rewardMenu");
    EXPECT_FALSE(IsShown("shuffleRewardGlow"));
    EXPECT_FALSE(Tracking.Ads.NoAds);

    StartAt(499);
    Win();
    OpenToCollect();
    EXPECT_EQ(TextOf("rewardMenu/headline"), "Royal Cup");
    int announced = 0;
    // StartAt has built a new Menu, so a connection made before it would listen to one that is
    // gone.
    QObject::connect(&*Menu, &RewardMenu::OnAdsSwitchedOff, [&] { ++announced; });
    Tap("collect");
    EXPECT_FALSE(IsShown("noAdsRewardFlight"));
    EXPECT_TRUE(Tracking.Ads.NoAds);
    EXPECT_EQ(announced, 1);
}

TEST_F(Streak, ALadderOutOfOrderIsRefused) {
    auto ladder = LoadJsonResource("Config/WinStreakData").value();
    // The first cup is at 3 as well, so two equal goals are already out of order: the goals must
    // strictly rise.
    ladder["WinStreaks"][1]["WinsCount"] = 3;
    EXPECT_THROW(WinStreakData::FromJson(ladder), std::runtime_error);
}

} // namespace
} // namespace tavrin::cindra
