/*
 * Plays whole deals on a table rig up to a win and checks what the player sees, what the records
 * count and what is saved. Each test sets records or options first, deals with Start or StartFrom,
 * and then reaches the win by hints, by the automatic finish or by a shortcut of the fixture. The
 * celebration runs on stepped time, so the tests step until Rig->Wins has an entry before they
 * read the result. Several tests also take focus away or start another deal in the middle, where a
 * late save or a pending move could spoil the state.
 */
#include "engine/files.h"
#include "game/core/table/statistic_controller.h"
#include "game/core/table/table_rig.h"

#include <QLineF>

#include <algorithm>
#include <limits>

namespace tavrin::cindra {
namespace {

using Winning = TableTest;

TEST_F(Winning, HintsAndTheAutomaticFinishWinInDrawOne) {
    Start();
    Rig->Player.PlayUntilFinishable();
    EXPECT_TRUE(Rig->Logic.GetRoundState().AutoWinPossible);
    EXPECT_EQ(Rig->Logic.TurnCount(), 95);
    EXPECT_EQ(Rig->Logic.ScoreCount(), 955);
    Screenshot("table-finishable");

    Rig->Finish.AutoComplete();
    Step(1s);
    // The finish has been running for a second here, yet the save read after the loss of focus
    // still holds the 95 moves made before it began.
    Lifecycle::Instance().SetWindowFocused(false);
    Lifecycle::Instance().SetWindowFocused(true);
    EXPECT_EQ(Rig->SavedGame.LoadGame().Params.MovesCount, 95);
    StepUntil([this] { return IsShown("winAnimation"); });
    for (const char* moment : {"win-1", "win-2", "win-3", "win-4", "win-5", "win-6"}) {
        Step(780ms);
        Screenshot(moment);
    }
    // The label runs one ahead of the stored IqScore while the celebration is on.
    EXPECT_EQ(TextOf("iq"), std::to_string(Rig->Game.IqScore + 1));

    StepUntil([this] { return !Rig->Wins.empty(); });
    // The size is asserted rather than expected because the next lines index the first entry.
    ASSERT_EQ(Rig->Wins.size(), 1);
    // The automatic finish added 129 - 95 = 34 turns and 1385 - 955 = 430 points to the figures
    // checked above.
    EXPECT_EQ(Rig->Wins[0].TurnCount, 129);
    EXPECT_EQ(Rig->Wins[0].ScoreCount, 1385);
    EXPECT_FALSE(Rig->SavedGame.HasSavedGame());

    Rig->Logic.AfterWinNewDeal();
    Step(3100ms);
    EXPECT_EQ(Rig->Around.Count("promotion"), 1);
    ExpectTableShowsPosition();
    // A score of exactly 10 after this tap shows that the new deal began from zero and not from
    // 1385.
    Rig->Player.TapCard(HA);
    EXPECT_EQ(Rig->Logic.ScoreCount(), 10);
}

TEST_F(Winning, HintsWinInDrawThreeForTheLeftHand) {
    Rig->Options.DealThree = true;
    Rig->Table.SetLeftHanded(true);
    Start();
    // HasFailure also ends the loop, since a hint that cannot be played would otherwise keep it
    // going forever.
    while (!Rig->Logic.IsGameComplete() && !HasFailure()) {
        Rig->Player.PlayHint();
        if (Rig->Logic.TurnCount() == 60)
            Screenshot("table-draw-three-left");
    }
    // The hints carried the deal to its end by themselves, and the flag is down once the game is
    // complete.
    EXPECT_FALSE(Rig->Logic.GetRoundState().AutoWinPossible);
    Step(1s);
    Screenshot("win-left");
    StepUntil([this] { return !Rig->Wins.empty(); });
    EXPECT_EQ(Rig->DealThree.MinMoves, 122);
    EXPECT_EQ(Rig->DealThree.BestScore, 1595);
    // Only the draw-three record may take this win, so the draw-one record must still be empty.
    EXPECT_EQ(Rig->DealOne.GamesCount, 0);
}

// Adding one to the largest int is undefined behaviour for a signed type, so a full counter has to
// hold its value when a deal starts and when it is won.
TEST_F(Winning, StoredCountsThatStandAtTheLargestIntStayThere) {
    constexpr int Most = std::numeric_limits<int>::max();
    UserData& stat = Rig->DealOne;
    GameUserData& game = Rig->Game;
    // These point straight into the rig's records, so one list serves both to fill the counters
    // before the deal and to check them after the win. A failure prints the index in this list.
    const std::vector<int*> counts = {&stat.GamesCount,
                                      &stat.GamesWon,
                                      &stat.AllMoves,
                                      &stat.AllScore,
                                      &game.TotalDeckWin,
                                      &game.LastSuccessionWins,
                                      &game.TotalStartedDesk,
                                      &game.TotalGamePlayed,
                                      &game.TotalGamePlayedWithTreeMoves,
                                      &Rig->Desk.PlayerLevel,
                                      &Rig->Desk.SoftPlayerLevel};
    for (int* count : counts)
        *count = Most;
    Start();
    Rig->Player.WinQuickly();
    StepUntil([this] { return !Rig->Wins.empty(); });
    for (std::size_t count = 0; count < counts.size(); ++count)
        EXPECT_EQ(*counts[count], Most) << count;
    // BestStreak was not filled beforehand, so the win itself has raised it to the running streak.
    EXPECT_EQ(stat.BestStreak, Most);
    // Total moves and games won both stand at 2147483647, and their quotient is 1.
    EXPECT_EQ(stat.AverageMoves, 1);
}

// The children of an item that a repeater made, in the order of their index.
std::vector<QQuickItem*> Repeated(QQuickItem& parent) {
    std::vector<QQuickItem*> items;
    // Children without an index are passed over, such as the repeater itself, which is also a
    // child of the same parent.
    for (QQuickItem* child : parent.childItems())
        if (child->property("index").isValid())
            items.push_back(child);
    return items;
}

TEST_F(Winning, TheCardsLeaveTheirFoundationsForTheWheelAndTheConfettiFalls) {
    Start();
    Rig->Player.WinQuickly();
    StepUntil([this] { return IsShown("winAnimation"); });
    QQuickItem& wheel = *Find("winWheel");
    const QQuickItem& show = *Find("winAnimation");
    const auto leavingNow = [&] {
        int leaving = 0;
        // The wheel is asked for the celebration's own time, so the answer fits the frame now on
        // show. If the call found no such method, leaving would keep its starting 0.
        QMetaObject::invokeMethod(&wheel, "leavingBy", Q_RETURN_ARG(int, leaving),
                                  Q_ARG(qreal, show.property("time").toReal()));
        return leaving;
    };
    // The cards are made a few a frame, the first of them a frame or two after the celebration's first: each is on its
    // foundation before it leaves it.
    std::vector<QQuickItem*> cards = Repeated(wheel);
    // At most three frames are allowed for the first cards to appear, and in each of them no card
    // may be due to leave yet.
    for (int frame = 0; cards.empty() && frame < 3; ++frame) {
        ASSERT_EQ(leavingNow(), 0);
        StepFrames();
        cards = Repeated(wheel);
    }
    ASSERT_FALSE(cards.empty());
    // If all the cards were there already, the loop below would not run and the foundations would
    // go unchecked.
    ASSERT_LT(cards.size(), CardsInDeck);
    while (cards.size() < CardsInDeck) {
        const std::size_t made = cards.size();
        StepFrames();
        cards = Repeated(wheel);
        // Every pass must bring new cards. This has to be an assertion, because without progress
        // the loop would never end.
        ASSERT_GT(cards.size(), made);
        const int leaving = leavingNow();
        ASSERT_GE(std::ssize(cards), leaving);
        // Only cards made in this step that are not yet due to leave are compared. With 4 made
        // before and 6 leaving, the check starts at card 6, which belongs on HomeContainers[6 %
        // 4], the third foundation.
        for (std::size_t i = std::max<std::size_t>(made, static_cast<std::size_t>(leaving)); i < cards.size(); ++i)
            EXPECT_EQ(cards[i]->position(), Rig->Table.GetPile(hint::HomeContainers[i % 4]).position()) << i;
    }
    ASSERT_EQ(cards.size(), CardsInDeck);

    // Every card has joined the wheel, around its centre, and the first to join lies above the last.
    Step(2.5s);
    const QPointF centre = wheel.property("centre").toPointF();
    const double radius = wheel.property("radius").toDouble();
    for (const QQuickItem* card : cards) {
        // position() is the top left corner, so half the size is added to get the middle of the
        // card.
        const QPointF middle = card->position() + QPointF(card->width(), card->height()) / 2;
        EXPECT_NEAR(QLineF(centre, middle).length(), radius, 0.01);
        EXPECT_TRUE(card->isVisible());
    }
    EXPECT_GT(cards.front()->z(), cards.back()->z());
    QQuickItem& confetti = *Find("winConfetti");
    const auto pieces = Repeated(confetti);
    ASSERT_EQ(pieces.size(), 120);
    // A piece counts only while it is visible and strictly between the top and bottom edges. The
    // bound below is loose because pieces may be outside at this moment.
    const auto falling = std::ranges::count_if(pieces, [&](const QQuickItem* piece) {
        return piece->isVisible() && piece->y() > 0 && piece->y() < confetti.height();
    });
    EXPECT_GT(falling, 10);

    // The first cards have been flung out of the wheel and faded.
    Step(2.4s);
    EXPECT_FALSE(cards.front()->isVisible());
    const QQuickItem& last = *cards.back();
    EXPECT_TRUE(last.isVisible());
    // The last card is more than one unit outside the wheel but still visible, so it is caught
    // between being flung out and fading.
    EXPECT_GT(QLineF(centre, last.position() + QPointF(last.width(), last.height()) / 2).length(), radius + 1);
}

TEST_F(Winning, AWonDealTakesNoMoreInputEvenAfterALossOfFocus) {
    Start();
    Win();
    Lifecycle::Instance().SetWindowFocused(false);
    Lifecycle::Instance().SetWindowFocused(true);
    // From here on every way of changing the deal is tried. The turn count must stay at the 1 that
    // Win left, the shuffle must not be spent, and HandleGameWin must not count a second win.
    Rig->Logic.UndoLastMove();
    Rig->Logic.TurnStock();
    Rig->Logic.TryShuffle();
    Rig->Finish.AutoComplete();
    Rig->Logic.HandleGameWin();
    Step(1s);
    EXPECT_EQ(Rig->Logic.TurnCount(), 1);
    EXPECT_EQ(Rig->Ads.AvaliableShuffle, 1);
    EXPECT_EQ(Rig->Game.TotalDeckWin, 1);
    EXPECT_FALSE(Rig->SavedGame.HasSavedGame());
}

TEST_F(Winning, TheAutomaticFinishPlaysACardThatHasJustLeftItsFoundation) {
    Piles open;
    // Cards are numbered suit by suit, so the quotient picks the foundation: with 13 to a suit,
    // card 12 goes to the first and card 13 to the second.
    for (int card = 0; card < CardsInDeck; ++card)
        open[hint::HomeContainers[card / CardsInSuit]].push_back(static_cast<CardType>(card));
    open[Home0].pop_back();
    open[Place0] = {HK};
    StartFrom(open);
    // The last move is recorded as the king going from its foundation to the pile. GetMove then
    // offers nothing, as the next line confirms, so a finish that relied on that answer alone
    // would stop with one card left.
    Rig->Game.LastMove = hint::Move(std::nullopt, Home0, Rig->Table.GetCard(HK).Info(), Place0);
    ASSERT_EQ(Rig->Logic.GetMove(0, std::nullopt), std::nullopt);

    Rig->Finish.AutoComplete();
    WaitFor("winAnimation");
}

// An offer reached from code, such as the calendar's, may deal while the finish waits for its next move.
TEST_F(Winning, ADealStartedDuringTheAutomaticFinishEndsIt) {
    Piles open;
    for (int card = 0; card < CardsInDeck; ++card)
        open[hint::HomeContainers[card / CardsInSuit]].push_back(static_cast<CardType>(card));
    // Taking the top two cards off each foundation leaves eight moves for the finish. The queens
    // lie above the kings in the open piles, so each suit can be played straight up.
    for (const hint::CardsContainer home : hint::HomeContainers)
        open[home].resize(CardsInSuit - 2);
    open[Place0] = {HK, HQ};
    open[Place1] = {CK, CQ};
    open[Place2] = {DK, DQ};
    open[Place3] = {SK, SQ};
    StartFrom(open);

    Rig->Finish.AutoComplete();
    // One frame starts the finish but leaves most of its moves waiting when the new deal arrives.
    StepFrames(1);
    Rig->Logic.TryWinnableDeck();
    Rig->Player.WaitForCards();
    Step(1s);
    EXPECT_EQ(Rig->Logic.CurrentDeckType(), DeckType::Winnable);
    // A move left over from the old finish would show up here as a turn in the new deal.
    EXPECT_EQ(Rig->Logic.TurnCount(), 0);
    EXPECT_FALSE(Rig->Game.AutoComplete);
    EXPECT_FALSE(IsShown("tableBlocker"));
    EXPECT_TRUE(Rig->Wins.empty());
    ExpectTableShowsPosition();
    // The tap must count, which proves that input is free again and not merely that the blocker is
    // hidden.
    Rig->Player.TapStock();
    EXPECT_EQ(Rig->Logic.TurnCount(), 1);
}

TEST_F(Winning, TheStatisticsGetTheMultipliedScoreAndTheLeagueThePlainOne) {
    Rig->Around.Multiplier = 1.5;
    Start();
    // Both products end in a half: 101 * 1.5 = 151.5 gives 152, while 103 * 1.5 = 154.5 gives 154.
    // Halves therefore go to the even neighbour, and a rounding that always went up would fail on
    // the second.
    for (const int score : {101, 103}) {
        Rig->Logic.SetScore(score);
        Win();
        Rig->Logic.AfterWinNewDeal();
        Rig->Player.WaitForCards();
    }
    Rig->Player.TapStock();
    EXPECT_THAT(Rig->Around.LeagueScores, ElementsAre(101, 103));
    EXPECT_EQ(Rig->Wins.at(0).ScoreCount, 152);
    EXPECT_EQ(Rig->Wins.at(1).ScoreCount, 154);
    EXPECT_THAT(Rig->Names(), testing::IsSupersetOf({"game_1_deck_complete", "game_2_decks_complete"}));
    EXPECT_EQ(Rig->Around.Count("push request"), 1);

    StatisticController panel(Rig->DealOne, Rig->DealThree, Rig->Game);
    panel.Refresh();
    // Two wins in three games give 67%, and the scores 152 and 154 give an average of 153 with 154
    // as the best.
    EXPECT_EQ(panel.DrawOne.join(' ').toStdString(), "3 2 67% 00:00 00:00 1 1 154 153 2 2");
    // With no games the percentage reads 0% instead of dividing by zero. The 2 can only come from
    // Rig->Game, which both columns share.
    EXPECT_EQ(panel.DrawThree.join(' ').toStdString(), "0 0 0% 00:00 00:00 0 0 0 0 2 0");
}

TEST_F(Winning, ClearingTheStatisticsDuringADealLeavesNoMoreWinsThanGames) {
    Start();
    Rig->Player.TapStock();
    // The record is emptied after the deal has begun, so the win arrives with no game counted. The
    // count of games must rise together with the wins.
    Rig->DealOne.Clear();
    Win();
    EXPECT_EQ(Rig->DealOne.GamesWon, 1);
    EXPECT_EQ(Rig->DealOne.GamesCount, 1);
}

TEST_F(Winning, AChallengeStaysWonWhenThePlayerLeavesDuringTheCelebration) {
    Start();
    Rig->Logic.StartDailyChallengeGame();
    Rig->Player.WaitForCards();
    Rig->Player.WinQuickly();
    // Focus is lost before the result is reported, and the challenge must already be closed by
    // then, or the relaunch would offer a deal that was won.
    Lifecycle::Instance().SetWindowFocused(false);
    EXPECT_FALSE(Rig->Around.IsChallengeActive);

    Relaunch();
    Start();
    EXPECT_EQ(Rig->Logic.CurrentDeckType(), DeckType::Levels);
}

TEST_F(Winning, AStreakRewardIsOnDiskBeforeItIsCollectedAndTheResultWaitsForThat) {
    // One more win makes a streak of 25, which earns the reward.
    Rig->Game.LastSuccessionWins = 24;
    Start();
    Win();
    Step(3s);
    // The file is read while the reward is still waiting for an answer, so quitting at this point
    // would not lose it.
    const std::string saved = ReadFile(Paths().Data / "AdsData.bik").value();
    EXPECT_THAT(saved, testing::HasSubstr("AvaliableHints,4"));
    EXPECT_THAT(saved, testing::HasSubstr("AvaliableShuffle,4"));
    EXPECT_EQ(Rig->Last("streak_rewards_collect")["streak_reward_type"], "emerald");
    EXPECT_THAT(Rig->Wins, IsEmpty());

    // The answer releases the result, which was held back until now, and it arrives within the
    // next 2.1 seconds.
    Rig->Around.Answer(true);
    Step(2100ms);
    EXPECT_EQ(Rig->Wins.size(), 1);
    EXPECT_THAT(Rig->Around.AdMoments, ElementsAre(AdsReason::LevelComplete));
}

} // namespace
} // namespace tavrin::cindra
