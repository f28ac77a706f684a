/*
 * Checks the rules of play from the player's side: taps, drags, undo, stock turns, the timer and
 * the ads on return. Each test starts the reversed deal or a built position, acts through
 * Rig->Player or straight on the logic, then reads counters and piles. The player's taps and drags
 * wait for the cards to settle. Calls on the logic do not, and several tests use that to act while
 * cards are still moving.
 */
#include "engine/stage.h"
#include "game/core/table/table_rig.h"

#include <QQuickWindow>
#include <QTest>

namespace tavrin::cindra {
namespace {

using Playing = TableTest;

// C2 first goes onto H3 for no points, then follows CA to the foundation and brings the score from
// 20 to 40. Taking back DK and that C2 returns it to 20. Undos count as turns: five moves and two
// undos make 7.
TEST_F(Playing, TapsScoreRunsToTheFoundationsAndUndoTakesBackWhatTheyEarned) {
    Start();
    EXPECT_THAT(OpenColumnCards(), ElementsAre(HA, H3, H6, H10, D2, D8, C2));
    Screenshot("table-dealt");

    std::vector<int> scores;
    for (const CardType card : {HA, C2, CA, C2, DK}) {
        Rig->Player.TapCard(card);
        scores.push_back(Rig->Logic.ScoreCount());
    }
    EXPECT_THAT(scores, ElementsAre(10, 10, 20, 40, 40));
    EXPECT_THAT(Rig->Around.Sounds, ElementsAre(clip::Deal, 5, 9, 7, 5, 13, 9, 7));

    Rig->Logic.UndoLastMove();
    Rig->Logic.UndoLastMove();
    EXPECT_EQ(Rig->Logic.ScoreCount(), 20);
    EXPECT_EQ(Rig->Logic.TurnCount(), 7);
    EXPECT_EQ(Rig->DealOne.GamesCount, 1);
    ExpectTableShowsPosition();
}

// H3 does not fit on H6, so that drop costs no turn. HA then lies on C2, and dragging C2 onto H3
// must bring HA along to Place1.
TEST_F(Playing, ADragGoesOnlyToThePileUnderTheCardAndTakesItsRunAlong) {
    Start();
    Rig->Player.DragCard(H3, Place2);
    EXPECT_EQ(Rig->Logic.TurnCount(), 0);
    EXPECT_EQ(Rig->Around.Sounds.back(), clip::InvalidMove);
    ExpectTableShowsPosition();

    Rig->Player.DragCard(HA, Place6);
    Rig->Player.DragCard(C2, Place1);
    EXPECT_EQ(PileOf(HA), Place1);
    Rig->Player.DragCard(HA, Home2);
    EXPECT_EQ(PileOf(HA), Home2);
    ExpectTableShowsPosition();
}

TEST_F(Playing, AShortDragIsATapAndALongOneOverNothingIsRefused) {
    StartFrom({{Waste, {HA}}, {Place0, {S2}}, {Place3, {DA}}});
    Card& ace = Rig->Table.GetCard(HA);
    Rig->Player.DragCard(HA, Place0);
    Rig->Logic.UndoLastMove();
    // The undo was called on the logic, which does not wait, and the next drag needs the ace back
    // at rest in the waste.
    Rig->Player.WaitForCards();

    // The pile that the last drag found is no candidate of this one.
    Drag(ace, PointOf(Rig->Table.GetPile(Stock)));
    EXPECT_EQ(PileOf(HA), Waste);

    // The finger stays within the ace itself, so this counts as a tap and sends the card to the
    // foundation.
    Drag(ace, PointOf(ace, {0.8, 0.5}));
    EXPECT_EQ(PileOf(HA), Home0);
    Rig->Player.WaitForCards();

    // Short is within half the card on each axis, and a card is taller than it is wide.
    Card& diamonds = Rig->Table.GetCard(DA);
    // The finger moves down by 0.6 of the card's width. That is more than half the width but less
    // than half the height, so it is a tap only if each axis is measured against its own side.
    Drag(diamonds, PointOf(diamonds, {0.5, 0.5 + 0.6 * diamonds.width() / diamonds.height()}));
    EXPECT_EQ(PileOf(DA), Home1);
}

// H7 lies covered in its column, so it is gripped near its top edge, the strip that still shows.
TEST_F(Playing, ADragThatNeverBeganDropsNothing) {
    Start();
    Card& hidden = Rig->Table.GetCard(H7);
    Drag(hidden, PointOf(Rig->Table.GetPile(Place0)), {0.5, 0.04});
    EXPECT_THAT(Rig->Around.Sounds, ElementsAre(clip::Deal));

    // The finger is on a card when a move takes the lock, and must not release it.
    QWindow& window = Stage::Instance().Window();
    const QPoint grip = PointOf(Rig->Table.GetCard(C2));
    QTest::mousePress(&window, Qt::LeftButton, {}, grip);
    // No time is stepped from here to the release, so the stock's move still holds the lock when
    // the finger lifts.
    Rig->Logic.TurnStock();
    QTest::mouseMove(&window, grip - QPoint(60, 0));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, grip - QPoint(60, 0));
    EXPECT_TRUE(Rig->Game.Dragging);
    EXPECT_EQ(Rig->Logic.TurnCount(), 1);
}

// The stock is turned first so that there is a move to undo. With D8 held, every call below must
// leave the turn, hint and shuffle counts as they were.
TEST_F(Playing, NothingElseHappensWhileACardIsInTheHand) {
    Start();
    Rig->Player.TapStock();
    QWindow& window = Stage::Instance().Window();
    const QPoint grip = PointOf(Rig->Table.GetCard(D8));
    QTest::mousePress(&window, Qt::LeftButton, {}, grip);
    QTest::mouseMove(&window, grip + QPoint(-40, 150));
    Step(200ms);
    Screenshot("table-drag");

    Rig->Logic.TurnStock();
    Rig->Logic.UndoLastMove();
    Rig->Logic.TryHint();
    Rig->Logic.TryShuffle();
    Rig->Finish.AutoComplete();
    Rig->Table.GetCard(HA).Touch().Click();
    EXPECT_THAT(Rig->Log.Messages(), Contains("HA is dragging"));
    EXPECT_EQ(Rig->Logic.TurnCount(), 1);
    EXPECT_EQ(Rig->Ads.AvaliableHints, 3);
    EXPECT_EQ(Rig->Ads.AvaliableShuffle, 1);
    EXPECT_FALSE(Rig->Game.AutoComplete);

    QTest::mouseRelease(&window, Qt::LeftButton, {}, grip + QPoint(-40, 150));
    ExpectTableShowsPosition();
}

// HA is on the table and 51 cards are in the stock, so 17 draws of three empty it and the next tap
// recycles. The saved game starts at 10 turns and 100 points.
TEST_F(Playing, ARecycleCostsPointsButNoTurnAndBringsCoveredCardsBack) {
    Rig->RemoteConfig.ScoreData = R"({"Flip_Stock": -7})";
    StartFrom({{Place0, {HA}}}, {}, 3);
    for (int turn = 0; turn < 17; ++turn)
        Rig->Player.TapStock();
    ExpectTableShowsPosition();
    Rig->Player.TapStock();
    EXPECT_EQ(Rig->Logic.TurnCount(), 10 + 17);
    EXPECT_EQ(Rig->Logic.ScoreCount(), 100 - 20);
    ExpectTableShowsPosition();
}

TEST_F(Playing, AMoveMadeWhileAnUndoIsStillFlyingSettles) {
    Start();
    Rig->Player.TapCard(HA);
    Rig->Player.TapStock();
    Rig->Logic.UndoLastMove();
    Rig->Logic.UndoLastMove();
    // Three frames are too few for the undone cards to land, so the stock is turned under them.
    StepFrames(3);
    Rig->Player.TapStock();
    EXPECT_EQ(PileOf(HA), Place0);
    ExpectTableShowsPosition();
}

TEST_F(Playing, AfterAMoveOffAFoundationTheRecycleStillCountsAsAMove) {
    Piles open{{Home0, {HA, H2, H3}}, {Place0, {S4}}};
    // The 48 cards that are on neither pile go to the waste, which leaves the stock empty.
    for (int card = static_cast<int>(H4); card < CardsInDeck; ++card)
        if (static_cast<CardType>(card) != S4)
            open[Waste].push_back(static_cast<CardType>(card));
    // S9 on top of the waste fits nowhere, so the recycle is the move left to find.
    std::swap(open[Waste].back(), *std::ranges::find(open[Waste], S9));
    Rig->Game.FirstShuffle = true;
    StartFrom(open, {}, 3);
    Rig->Player.DragCard(H3, Place0);
    ASSERT_EQ(PileOf(H3), Place0);
    EXPECT_EQ(Rig->Logic.ScoreCount(), 50);
    EXPECT_EQ(Rig->Logic.GetMove(0, std::nullopt).value().Target, Stock);
    EXPECT_EQ(Rig->NoHintNotices, 0);
}

TEST_F(Playing, TheTimerRunsFromTheFirstMoveAndRestsUnderAMenu) {
    Rig->RemoteConfig.ScoreData = R"({"Time_Spent": 3})";
    Start();
    emit Rig->Menu.OnMenuHidden();
    Step(1s);
    EXPECT_EQ(Rig->Timer.RoundTime(), 0);

    Rig->Player.TapStock();
    // 3719 s and 6.5 s more make 3725.5 s, which shows as 62:05: minutes run past 60 with no
    // hours.
    Rig->Timer.SetRoundTime(3719s);
    Step(6500ms);
    EXPECT_EQ(Rig->Timer.TimerText(), "62:05");
    EXPECT_EQ(Rig->Logic.ScoreCount(), 3);

    emit Rig->Menu.OnMenuShown();
    emit Rig->Menu.OnCustomizationHidden();
    EXPECT_FALSE(Rig->Timer.IsRunning());
    emit Rig->Menu.OnSettingsHidden();
    EXPECT_TRUE(Rig->Timer.IsRunning());
    EXPECT_THAT(Rig->Around.AdMoments, ElementsAre(AdsReason::Settings, AdsReason::Settings));
}

TEST_F(Playing, AReturnBringsAnAdOnlyAfterAnotherAndNotFromOne) {
    Start();
    const auto leaveAndReturn = [] {
        Lifecycle::Instance().SetWindowFocused(false);
        Lifecycle::Instance().SetWindowFocused(true);
    };
    leaveAndReturn();
    Rig->Ads.SkipGameReturnAd = false;
    // Opening the FAQ uses up one return without an ad, and the return after it brings one again.
    Rig->Logic.HandleOpenFaq();
    leaveAndReturn();
    EXPECT_THAT(Rig->Around.AdMoments, IsEmpty());
    leaveAndReturn();
    EXPECT_THAT(Rig->Around.AdMoments, ElementsAre(AdsReason::GameReturn));
}

// The array is cut off and cannot be parsed. HA still earns the same 10 points as in the first
// test.
TEST_F(Playing, AnUnreadableScoreTableGivesWayToTheBuiltInOne) {
    Rig->RemoteConfig.ScoreData = "[1";
    Start();
    Rig->Player.TapCard(HA);
    EXPECT_EQ(Rig->Logic.ScoreCount(), 10);
}

} // namespace
} // namespace tavrin::cindra
