/*
 * Follows a deal through its life at the table: dealing, closing and resuming, restarting, giving
 * up, and changing to a daily challenge. Start deals or resumes, Relaunch closes the game and
 * opens it again from its files, and a function given to Relaunch can alter those files in
 * between. The tests then compare the position, score, time, statistics and win streak with what
 * the earlier steps should have left. Many of them act at an awkward moment, such as in the middle
 * of a deal or a shuffle.
 */
#include "engine/files.h"
#include "game/core/table/table_rig.h"

#include <fstream>
#include <regex>

namespace tavrin::cindra {
namespace {

using Dealing = TableTest;

/// The reversed deal with the Ace and the Three of Hearts in each other's places.
DeckConfig OtherDeal() {
    // The reversed order ends with H3, H2, HA, at indexes 49, 50 and 51.
    DeckConfig deal = test::ReversedDeal();
    std::swap(deal.Cards[51], deal.Cards[49]);
    return deal;
}

TEST_F(Dealing, TapsAndOffersWaitForTheEndOfTheDeal) {
    // Awake and Start are called here directly so that the test can act while the cards are still
    // on their way.
    Rig->Decks.Awake();
    Rig->Logic.Start();
    Step(700ms);
    Screenshot("table-dealing");
    Step(1s);
    TapAt(PointOf(Rig->Table.GetCard(HA)));
    // These four requests and the tap before them come during the deal and must be dropped, not
    // queued: after it there are no turns, one game played and no ad.
    Rig->Logic.NewGameStart();
    Rig->Logic.RestartGame();
    Rig->Logic.TryWinnableDeck();
    Rig->Logic.StartDailyChallengeGame();
    Rig->Player.WaitForCards();

    EXPECT_EQ(Rig->Logic.TurnCount(), 0);
    EXPECT_EQ(Rig->Game.TotalGamePlayed, 1);
    EXPECT_EQ(Rig->Logic.CurrentDeckType(), DeckType::Levels);
    EXPECT_THAT(Rig->Around.AdMoments, IsEmpty());
    ExpectTableShowsPosition();
}

TEST_F(Dealing, AClosedGameComesBackAndCanBeUndoneAndRestarted) {
    Start();
    for (const CardType card : {HA, C2, CA, C2})
        Rig->Player.TapCard(card);
    Step(2s);
    const hint::GameState position = Rig->Logic.GameState();
    const float time = Rig->Timer.RoundTime();

    // The deck files now hold another deal, so the resumed position and the later restart can only
    // be right if they come from the save.
    Relaunch([this] { test::WriteDealFiles(Paths(), OtherDeal()); });
    // Both settings contradict the saved game on purpose. Automatic completion must not go on
    // after a resume, and the deal keeps turning one card, even when restarted.
    Rig->Game.AutoComplete = true;
    Rig->Options.DealThree = true;
    Start();
    EXPECT_TRUE(Rig->Logic.GameState() == position);
    EXPECT_EQ(Rig->Logic.ScoreCount(), 40);
    EXPECT_FALSE(Rig->Game.AutoComplete);
    EXPECT_GT(Rig->Timer.RoundTime(), time);
    ExpectTableShowsPosition();

    Rig->Logic.UndoLastMove();
    EXPECT_EQ(Rig->Logic.ScoreCount(), 20);
    // A move after the resume does not count the same game a second time.
    Rig->Player.TapStock();
    EXPECT_EQ(Rig->DealOne.GamesCount, 1);

    Rig->Logic.RestartGame();
    Rig->Player.WaitForCards();
    EXPECT_TRUE(Rig->Logic.GameState() == hint::GameState(test::ReversedDeal(), 1));
    EXPECT_EQ(Rig->Timer.TimerText(), "00:00");
    EXPECT_EQ(Rig->Losses, 0);
}

// Played on past the longest time shown, the round's time stays at it wherever it goes: the save, the records and the
// result.
TEST_F(Dealing, AGameResumesAtNoMoreTimeThanTheTimerShowsAndKeepsToIt) {
    const float longest = LongestGameTime.count();
    Start();
    // 999:59 is 59999 seconds, so 60000 is the first whole second past it, and 3e9 is far beyond.
    for (const char* stored : {"3e9", "60000"}) {
        SCOPED_TRACE(stored);
        Rig->Player.TapStock();
        Relaunch();
        // The altered values go in after the relaunch and before Start, which reads them.
        Rig->Game.SavedGameParams = fmt::format(R"({{"Score":0,"MovesCount":1,"RoundTime":{}}})", stored);
        Start();
        EXPECT_EQ(Rig->Timer.TimerText(), "999:59");
        Step(30s);
        EXPECT_EQ(Rig->Timer.RoundTime(), longest);
        // Losing and regaining the focus has the save written anew, so the time read next is the
        // limited one and not the text set above.
        Lifecycle::Instance().SetWindowFocused(false);
        Lifecycle::Instance().SetWindowFocused(true);
        EXPECT_EQ(Rig->SavedGame.LoadGame().Params.RoundTime, longest);

        Rig->Player.WinQuickly();
        StepUntil([this] { return !Rig->Wins.empty(); });
        EXPECT_EQ(Rig->Wins.back().RoundTime, longest);
        EXPECT_EQ(Rig->Wins.back().BestTime, longest);
        EXPECT_EQ(Rig->DealOne.BestTime, longest);
        EXPECT_EQ(Rig->DealOne.AverageTime, longest);
        Rig->Logic.AfterWinNewDeal();
        Rig->Player.WaitForCards();
    }
    // The limit holds for a single round: the total of the two wins is twice as long.
    EXPECT_EQ(Rig->DealOne.AllTime, 2 * longest);
}

TEST_F(Dealing, UndosAfterAResumeTakeBackExactlyWhatTheMovesEarned) {
    // A game saved before the points were kept counts each move to a foundation as the first of a run.
    for (const bool isOlderSave : {false, true}) {
        SCOPED_TRACE(isOlderSave);
        Relaunch();
        StartFrom({{Place0, {HA}}, {Place1, {H2}}, {Place2, {H3}}});
        for (const CardType card : {HA, H2, H3})
            Rig->Player.TapCard(card);
        // The three cards earn 60 points, from 100 to 160, as a run pays more with each card. With
        // stored points the undos give back all 60; without them each takes 10, which leaves 130.
        ASSERT_EQ(Rig->Logic.ScoreCount(), 160);

        Relaunch([&] {
            if (!isOlderSave)
                return;
            const auto file = Paths().Data / "GameUserData.bik";
            // Only the Points members are cut out of the file, which turns it into a save from
            // before they were kept.
            ReplaceFile(file, std::regex_replace(ReadFile(file).value(), std::regex(R"(,"Points":-?\d+)"), ""));
        });
        Start();
        ASSERT_EQ(Rig->Logic.ScoreCount(), 160);
        for (int undo = 0; undo < 3; ++undo)
            Rig->Logic.UndoLastMove();
        EXPECT_EQ(Rig->Logic.ScoreCount(), isOlderSave ? 130 : 100);
        EXPECT_EQ(PileOf(H2), Place1);
    }
}

TEST_F(Dealing, AResumedDealKeepsItsIdUnlessItHadToBeLookedUpAgain) {
    // Its id lies outside the deck set, which has been replaced by a smaller one since the deal.
    for (const bool isStartReadable : {true, false}) {
        SCOPED_TRACE(isStartReadable);
        Relaunch();
        Start();
        Rig->Player.TapCard(HA);
        Relaunch();
        Rig->Desk.LastDeckId = 7;
        // An unreadable start has to be looked up by its id. 7 is not in the set, so the id
        // becomes 0, while the position itself resumes with HA at home.
        if (!isStartReadable)
            Rig->Game.GameStartState = "{";
        Start();
        EXPECT_EQ(Rig->Desk.LastDeckId, isStartReadable ? 7 : 0);
        EXPECT_TRUE(IsHomeContainer(PileOf(HA)));
    }
}

TEST_F(Dealing, ADamagedSaveGivesANewDealAndKeepsTheStatistics) {
    Start();
    Rig->Player.TapCard(HA);
    Relaunch([this] {
        const auto file = Paths().Data / "GameUserData.bik";
        std::string text = ReadFile(file).value();
        // The GameState line is cut off about 200 characters in, and the lines around it stay
        // whole, so the statistics can still be read.
        const auto cut = text.find("\nGameState,") + 200;
        std::ofstream(file) << text.erase(cut, text.find('\n', cut) - cut);
    });
    Start();
    EXPECT_EQ(Rig->Logic.TurnCount(), 0);
    EXPECT_EQ(Rig->DealOne.GamesCount, 1);
    ExpectTableShowsPosition();
}

TEST_F(Dealing, NothingOfADealLeaksIntoTheNext) {
    Start();
    // HA pays 10 as the first card of a run. A run, a score or an undo left over from the deal
    // before would change that number after either offer.
    for (const auto offer : {&SolitaireLogic::RestartGame, &SolitaireLogic::TryWinnableDeck}) {
        Rig->Player.TapStock();
        Rig->Logic.UndoLastMove();
        Rig->Player.TapCard(HA);
        EXPECT_EQ(Rig->Logic.ScoreCount(), 10);
        Rig->Game.UsedShuffleInCurrentGame = 3;
        (Rig->Logic.*offer)();
        Rig->Player.WaitForCards();
    }
    EXPECT_TRUE(IsShown("easyToWin"));
    // The count was set to 3 before each new deal, so 0 shows that it starts again with the deal.
    EXPECT_EQ(Rig->Game.UsedShuffleInCurrentGame, 0);
    Rig->Player.TapCard(HA);
    EXPECT_EQ(Rig->Logic.ScoreCount(), 10);
    Rig->Logic.RestartGame();
    Rig->Player.WaitForCards();
    Rig->Player.TapCard(HA);
    EXPECT_EQ(Rig->Logic.ScoreCount(), 10);
}

TEST_F(Dealing, AStreakIsAtStakeOnlyOnceAMoveHasBeenMade) {
    Rig->Game.LastSuccessionWins = 4;
    Start();
    // No move has been made yet, so the deal is replaced without a question and without a loss.
    Rig->Logic.NewGameStart();
    Rig->Player.WaitForCards();
    EXPECT_EQ(Rig->Around.Count("warning"), 0);
    EXPECT_EQ(Rig->Losses, 0);

    Rig->Player.TapStock();
    Rig->Logic.NewGameStart();
    // Here true keeps the streak: the player goes on with the same game, its one turn intact, and
    // a shuffle is used instead of a new deal.
    Rig->Around.Answer(true);
    Rig->Player.WaitForCards();
    EXPECT_EQ(Rig->Game.UsedShuffleInCurrentGame, 1);
    EXPECT_EQ(Rig->Game.LastSuccessionWins, 4);
    EXPECT_EQ(Rig->Logic.TurnCount(), 1);

    Rig->Logic.NewGameStart();
    // Declining gives the streak up, and only now is the loss booked and the new deal begun.
    Rig->Around.Answer(false);
    EXPECT_TRUE(Rig->Logic.IsDealing());
    EXPECT_EQ(Rig->Game.LastSuccessionWins, 0);
    EXPECT_EQ(Rig->Losses, 1);
    EXPECT_EQ(Rig->Names().back(), "confirmation_ok_click");
}

TEST_F(Dealing, GivingUpAsksAboutTheStreakAndBooksOneLoss) {
    Rig->Game.LastSuccessionWins = 4;
    Rig->Game.PreviousDeskType = DeckType::Levels;
    Start();
    Rig->Player.TapStock();
    Rig->Logic.GiveUp();
    // Nothing is booked while the question is open. The single false in the list of last games
    // below shows that the loss is entered once, not again by the deal that follows.
    EXPECT_EQ(Rig->Losses, 0);

    Rig->Around.Answer(false);
    EXPECT_TRUE(Rig->Logic.IsDealing());
    EXPECT_EQ(Rig->Losses, 1);
    EXPECT_EQ(Rig->Game.LastGameDataWrapper, R"({"LastGames":[false]})");
}

TEST_F(Dealing, KeepingTheStreakFromTheCalendarEndsThePause) {
    Rig->Game.LastSuccessionWins = 4;
    Start();
    Rig->Player.TapStock();
    // The menu pauses the round, and the calendar is opened from it. Going on with the game has to
    // close the calendar and set the timer running again.
    emit Rig->Menu.OnMenuShown();
    Rig->Logic.StartDailyChallengeGame();
    Rig->Around.Answer(true);
    EXPECT_EQ(Rig->Around.Count("hide calendar"), 1);
    EXPECT_TRUE(Rig->Timer.IsRunning());
}

TEST_F(Dealing, ADeclinedReplayOfAChallengeChangesNothing) {
    Rig->Game.LastSuccessionWins = 4;
    Rig->Options.WinStreakWarning = true;
    Rig->Around.IsChallengeWon = true;
    Start();
    Rig->Player.TapStock();
    // Declining comes first, so that the second pass starts from an unchanged game. Confirming
    // then takes the streak with that one answer, although the warning about streaks is switched
    // on.
    for (const bool replays : {false, true}) {
        Rig->Logic.StartDailyChallengeGame();
        Rig->Around.Answer(replays);
        EXPECT_EQ(Rig->Logic.CurrentDeckType(), replays ? DeckType::DailyChallenge : DeckType::Levels);
        EXPECT_EQ(Rig->Game.LastSuccessionWins, replays ? 0 : 4);
    }
    EXPECT_FALSE(Rig->Logic.GetRoundState().ReshufflePossible);
}

TEST_F(Dealing, AReplayConfirmedDuringAShuffleStopsItAndDealsTheChallengeWhole) {
    Rig->Around.IsChallengeWon = true;
    Rig->Ads.AvaliableShuffle = 1;
    Start();
    Rig->Player.TapStock();
    Rig->Logic.StartDailyChallengeGame();
    // The question about the replay is still open when the shuffle begins, so the answer arrives
    // while the cards are moving.
    Rig->Logic.TryShuffle();
    Step(1500ms); // in the middle of the riffle
    Rig->Around.Answer(true);
    Rig->Player.WaitForCards();
    // A step of the shuffle that outlived the new deal would show itself in this time by changing
    // the piles or blocking the input.
    Step(3s); // past the end that the shuffle would have had
    Screenshot("table-replay-during-shuffle");

    EXPECT_TRUE(Rig->Logic.GameState() == hint::GameState(test::ReversedDeal(), 1));
    EXPECT_TRUE(Rig->Logic.IsShuffleInteractable());
    EXPECT_TRUE(Rig->Logic.AcceptsInput());
    ExpectTableShowsPosition();
}

TEST_F(Dealing, AChallengeFromTheResultScreenKeepsTheWinAndTheNextLevel) {
    Start();
    Win();
    // Copied after the win, so that the comparison covers what the challenge changes and not the
    // win itself.
    const DeskUserData progress = Rig->Desk;
    const std::string results = Rig->Game.LastGameDataWrapper;
    Rig->Around.IsCalendarFromWin = true;
    Rig->Logic.StartDailyChallengeGame();
    Rig->Player.WaitForCards();

    EXPECT_EQ(Rig->Logic.CurrentDeckType(), DeckType::DailyChallenge);
    EXPECT_EQ(Rig->Desk.Save(), progress.Save());
    EXPECT_EQ(Rig->Game.LastGameDataWrapper, results);
    EXPECT_EQ(Rig->Game.LastSuccessionWins, 1);
    EXPECT_EQ(Rig->Losses, 0);
    // The one ad belongs to the win; going on to the challenge brings no second.
    EXPECT_THAT(Rig->Around.AdMoments, ElementsAre(AdsReason::LevelComplete));

    // Winning the challenge ends it and leads back to the levels.
    Win();
    EXPECT_FALSE(Rig->Around.IsChallengeActive);
    EXPECT_EQ(Rig->Logic.CurrentDeckType(), DeckType::Levels);
}

TEST_F(Dealing, ANewDayRefillsOnlyWhatHasRunOut) {
    Rig->Ads.AvaliableHints = 2;
    Start();
    EXPECT_EQ(Rig->Ads.AvaliableHints, 2);
    // The first start brings the refill: 2 hints are left as they are, and a shuffle is there.
    EXPECT_EQ(Rig->Ads.AvaliableShuffle, 1);

    // Running out later on the same day brings nothing new, even through a relaunch.
    Rig->Ads.AvaliableHints = 0;
    Relaunch();
    Start();
    EXPECT_EQ(Rig->Ads.AvaliableHints, 0);
}

} // namespace
} // namespace tavrin::cindra
