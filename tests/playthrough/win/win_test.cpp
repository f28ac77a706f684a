/*
 * Wins deals in a running game and checks what follows: the streak bar, the result screen, cups
 * with their rewards, the rating request and the warning before a streak is lost. LaunchWithStreak
 * writes the starting streak into the saved data before launching, so a test begins a win or two
 * short of the step it is about. Win then waits for the table and lets the driver play the known
 * deal to its end.
 */
#include "engine/files.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "playthrough/support/playthrough.h"

#include <fstream>

namespace tavrin::cindra {
namespace {

class Winning : public test::Playthrough {
public:
    Winning() { test::WriteDealFiles(Paths(), test::ReversedDeal()); }

    void LaunchWithStreak(int wins) {
        // Appends rather than rewrites, so the rest of the save stays. A second call after Close
        // adds the rows again, and the test that wins twice relies on this to go back to 2.
        std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app)
            << "GDPR,True\nLastSuccessionWins," << wins << '\n';
        LaunchToGame();
    }

    test::TableDriver Player() { return {*this, Get<SolitaireLogic>(), Get<TableView>()}; }

    // A streak can bring up streakBar at launch, so the driver waits until it has gone before it
    // looks for cards.
    void WaitForTable() {
        WaitUntilGone("streakBar");
        Player().WaitForCards();
    }

    void Win() {
        WaitForTable();
        Player().WinQuickly();
    }

    // Returns straight after the tap without waiting for cards, since streakWarning may come up
    // instead of a new deal.
    void AskForNewGame() {
        Tap("hud/play");
        WaitFor("gameMenu");
        Tap("gameMenu/newGame");
    }

    int Streak() { return Get<GameUserData>().LastSuccessionWins; }
};

TEST_F(Winning, TheStreakBarAndTheResultScreenLeadToTheNextDeal) {
    LaunchWithStreak(0);
    WaitForTable();
    Player().PlayUntilFinishable();
    WaitFor("hud/finish");
    Tap("hud/finish");

    // The long limit leaves time for the rest of the deal to be finished after the tap.
    WaitFor("streakBar", 90s);
    Step(2s);
    EXPECT_EQ(TextOf("streakBar/progress"), "1/3");
    Screenshot("streak-bar");

    WaitFor("resultScreen");
    Step(0.5s);
    Screenshot("result-counting");
    Step(4s);
    EXPECT_EQ(TextOf("resultScreen/score/value"), std::to_string(Get<SolitaireLogic>().ScoreCount()));
    // A fixed count that belongs to this deal as the driver plays it; changing either one changes
    // the number. The score above is compared with the live logic instead.
    EXPECT_EQ(TextOf("resultScreen/moves/value"), "129");
    EXPECT_TRUE(IsShown("resultScreen/score/newBest"));
    Screenshot("result");

    PressBack();
    Step(1s);
    EXPECT_FALSE(IsShown("exitPopup"));

    Tap("nextGame");
    WaitUntilGone("resultScreen");
    Player().WaitForCards();
    // A count of 1 after one tap shows that the turns of the won deal were not carried over and
    // that the new table takes input.
    Player().TapCard(CardType::HA);
    EXPECT_EQ(Get<SolitaireLogic>().TurnCount(), 1);
}

TEST_F(Winning, TheSeventhWinInARowGivesAHintAndAShuffle) {
    LaunchWithStreak(5);
    WaitFor("streakBar");
    EXPECT_EQ(TextOf("streakBar/progress"), "5/7");
    // Read before the two wins, so the comparisons at the end show exactly one more of each.
    const int hints = Get<AdsData>().AvaliableHints;
    const int shuffles = Get<AdsData>().AvaliableShuffle;

    Win();
    WaitFor("resultScreen");
    Tap("nextGame");
    Win();
    WaitFor("cupCelebration");
    Step(0.6s);
    Screenshot("streak-cup");

    WaitFor("rewardMenu");
    Step(2s);
    // The back key must not dismiss a reward waiting to be collected: the headline and the collect
    // button are still used afterwards.
    PressBack();
    EXPECT_EQ(TextOf("rewardMenu/headline"), "Silver Cup");
    Screenshot("reward-collect");
    Tap("rewardMenu/collect");
    Step(0.6s);
    Screenshot("reward-flight");
    WaitFor("hintRewardGlow");
    Screenshot("reward-landed");
    EXPECT_LT((PointOf(*Find("hintRewardGlow")) - PointOf(*Find("hud/hint"))).manhattanLength(), 4);
    // The card clears the bar, so that the rewards land in sight.
    const QQuickItem& card = *Find("rewardMenu/card");
    // Scene y grows downwards, so the card's bottom edge may at most touch the top edge of the
    // shuffle button.
    EXPECT_LE(card.mapRectToScene(card.boundingRect()).bottom(), PointOf(*Find("hud/shuffle"), {0.5, 0}).y());
    EXPECT_EQ(Get<AdsData>().AvaliableHints, hints + 1);
    EXPECT_EQ(Get<AdsData>().AvaliableShuffle, shuffles + 1);

    WaitUntilGone("rewardMenu");
    EXPECT_TRUE(IsShown("resultScreen"));
}

TEST_F(Winning, TheThirdWinInARowAsksForARatingUntilThePlayerDeclines) {
    const auto winTheThird = [this] {
        LaunchWithStreak(2);
        Win();
        WaitFor("rewardMenu");
        Tap("rewardMenu/collect");
        WaitUntilGone("rewardMenu");
    };
    winTheThird();
    Screenshot("rate-us");
    Tap("rateUs/first");
    WaitFor("ratingDialog");
    Screenshot("rating-dialog");
    EXPECT_EQ(TextOf("ratingDialog/declined"), "No, thanks");
    Tap("ratingDialog/declined");
    Step(1s);
    // With the date two days on, the second round shows that the refusal outlasts both the day it
    // was given and a restart.
    Clock::Instance().SetDate(Clock::Instance().UtcNow().addDays(2));
    Close();

    winTheThird();
    EXPECT_FALSE(IsShown("rateUs"));
    Tap("nextGame");
}

TEST_F(Winning, TheTrophyButtonShowsTheLadder) {
    LaunchWithStreak(20);
    WaitFor("hud/trophy");
    Tap("hud/trophy");
    WaitFor("rewardMenu");
    Step(1s);
    EXPECT_EQ(TextOf("rewardMenu/progress"), "20/25");
    Screenshot("reward-browse");
    for (int step = 0; step < 4; ++step)
        Tap("rewardMenu/next");
    Step(0.5s);
    Screenshot("reward-last");

    // Back closes the ladder alone and does not go on to offer leaving the game.
    PressBack();
    WaitUntilGone("rewardMenu");
    EXPECT_FALSE(IsShown("exitPopup"));
}

TEST_F(Winning, LeavingAPlayedDealWarnsOfTheStreak) {
    LaunchWithStreak(5);
    WaitForTable();
    // One move makes this a played deal, the case in which leaving it costs the streak.
    Player().TapCard(CardType::HA);
    AskForNewGame();
    WaitFor("streakWarning");
    EXPECT_EQ(TextOf("streakWarning/progress"), "5/7");
    Screenshot("streak-warning");
    // Its card leaves the row of figures and the bar whole, or, where it is too tall for that, covers them whole.
    const auto sceneRect = [this](std::string_view name) {
        const QQuickItem& item = *Find(name);
        return item.mapRectToScene(item.boundingRect());
    };
    // The union of the outermost buttons spans the whole bar. With a row ending at 200 and a bar
    // starting at 900, a card from 220 to 880 passes by the first condition; one from 220 to 950
    // cuts into the bar and fails both.
    const QRectF card = sceneRect("streakWarning/card"), row = sceneRect("hud/score"),
                 bar = sceneRect("hud/settings").united(sceneRect("hud/undo"));
    EXPECT_TRUE((card.top() >= row.bottom() && card.bottom() <= bar.top()) ||
                (card.contains(row) && card.contains(bar)))
        << "card " << card.top() << " to " << card.bottom() << ", bar from " << bar.top();

    const int shuffles = Get<AdsData>().AvaliableShuffle;
    // The first choice spends a shuffle and keeps the streak, so the deal goes on and a new game
    // can be asked for again below.
    Tap("streakWarning/first");
    Step(5s);
    EXPECT_EQ(Get<AdsData>().AvaliableShuffle, shuffles - 1);
    EXPECT_EQ(Streak(), 5);

    AskForNewGame();
    WaitFor("streakWarning");
    EXPECT_FALSE(IsShown("streakWarning/skipWarning/checkMark"));
    Tap("streakWarning/skipWarning");
    EXPECT_TRUE(IsShown("streakWarning/skipWarning/checkMark"));
    Screenshot("streak-warning-skipped");
    // The second choice gives up the streak: it drops to 0 and a fresh deal starts with no turns.
    Tap("streakWarning/second");
    Player().WaitForCards();
    EXPECT_EQ(Streak(), 0);
    EXPECT_EQ(Get<SolitaireLogic>().TurnCount(), 0);
    EXPECT_TRUE(Get<OptionsGameData>().WinStreakWarning);
}

} // namespace
} // namespace tavrin::cindra
