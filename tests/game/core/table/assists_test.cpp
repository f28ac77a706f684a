/*
 * Plays the help a player can get at the table: hints, shuffles, undos, the ads tied to them and
 * the tutorials that introduce them. Each test prepares the rig's saved data, starts a deal, acts
 * through the logic or the player's taps and moves the time on with Step. Results are read from
 * the counters, from the notes that the surroundings keep, and from the table itself, where Lit
 * and Raised list what glows and what has been lifted. Values that the start of a deal depends on
 * are set before Start.
 */
#include "engine/stage.h"
#include "game/core/table/table_rig.h"

namespace tavrin::cindra {
namespace {

class Assists : public TableTest {
protected:
    /// The names of the cards and piles that a hint lights up.
    std::vector<std::string> Lit() {
        std::vector<std::string> names;
        // The name comes from the item, the glow from the children of looks. For a card these
        // differ, as its glow hangs below its first child; for a pile they are the same item.
        const auto add = [&](const QQuickItem& item, const QQuickItem& looks) {
            for (const QQuickItem* child : looks.childItems())
                if (child->objectName() == "hintGlow" && child->isVisible())
                    names.push_back(item.objectName().toStdString());
        };
        // Cards are gathered before piles, so a hint to a foundation reads as the card and then
        // the pile: "HA", "Home0".
        for (const Card* card : Rig->Table.AllCards())
            add(*card, *card->childItems().front());
        // A pile's glow lies above the table, in a place of the pile's name.
        for (const QQuickItem* place : Stage::Instance().LayerItem(Layer::TableTop).childItems())
            add(*place, *place);
        return names;
    }

    /// The names of the cards that lie above the table's picture.
    std::vector<std::string> Raised() {
        std::vector<std::string> names;
        for (const QQuickItem* card : Rig->Table.RaisedCardsParent().childItems())
            names.push_back(card->objectName().toStdString());
        return names;
    }

    /// A position without a useful move: the only cards that could be played are hidden.
    void StartStuck() {
        // The Aces lie under HK, so no Two can go home. The black Queens that would fit on the red
        // Kings, and the black Threes that would fit on H4, are hidden under DK.
        StartFrom({{Place0, {HK}},
                   {Place1, {DK}},
                   {Place2, {H2}},
                   {Place3, {D2}},
                   {Place4, {S2}},
                   {Place5, {C2}},
                   {Place6, {H4}}},
                  {{Place0, {HA, DA, CA, SA}}, {Place1, {CQ, SQ, C3, S3}}});
    }
};

TEST_F(Assists, AHintCostsOnePointsElsewhereWhenRepeatedAndEndsWithTheMove) {
    Start();
    Rig->Logic.TryHint();
    Step(380ms);
    Screenshot("table-hint");
    const auto first = Lit();
    EXPECT_THAT(first, ElementsAre("HA", "Home0"));
    // Asking again while the first hint still glows gives another one, and costs another point: 3
    // become 1 after the two.
    Rig->Logic.TryHint();
    EXPECT_THAT(Lit(), testing::AllOf(Not(IsEmpty()), testing::Ne(first)));
    EXPECT_EQ(Rig->Ads.AvaliableHints, 1);

    Rig->Player.TapStock();
    EXPECT_THAT(Lit(), IsEmpty());
}

// Its frames would otherwise draw the whole table again, for as long as the hint beats.
TEST_F(Assists, AHintedCardBeatsAboveTheTableWithTheCardsOnItAndGoesBackAfterwards) {
    StartFrom({{Place0, {S8, H7, C6}}, {Place1, {D9}}}, {{Place0, {HK}}});
    // FreeHint only finds a hint and lights nothing. ShowLastHint then lights the one found, and
    // can do so again without a new search.
    ASSERT_TRUE(Rig->Logic.FreeHint());
    Rig->Logic.ShowLastHint();
    ASSERT_THAT(Lit(), ElementsAre("D9", "S8"));
    // S8 carries H7 and C6 along, so they are raised with it although only S8 and the target D9
    // glow.
    EXPECT_THAT(Raised(), ElementsAre("S8", "H7", "C6", "D9"));
    Step(380ms);
    Screenshot("table-hint-raised");
    // The hint runs out by itself within this time, and the raised cards must then be back in
    // their piles. Further down a move ends it early, with the same result.
    Step(2s);
    EXPECT_THAT(Lit(), IsEmpty());
    EXPECT_THAT(Raised(), IsEmpty());
    ExpectTableShowsPosition();

    Rig->Logic.ShowLastHint();
    EXPECT_THAT(Raised(), Not(IsEmpty()));
    Rig->Player.TapStock();
    EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(Assists, AStockTurnIsHintedOnTheStockAlone) {
    StartFrom({{Place0, {H9}}});
    EXPECT_TRUE(Rig->Logic.FreeHint().value().IsDraw);
    EXPECT_THAT(Lit(), IsEmpty());
    Rig->Logic.ShowLastHint();
    EXPECT_THAT(Lit(), ElementsAre("Stock"));
    // Neither FreeHint nor ShowLastHint takes a hint from the player's stock of three.
    EXPECT_EQ(Rig->Ads.AvaliableHints, 3);
}

TEST_F(Assists, WithoutHintsAnAdBuysSomeAndShowsNone) {
    Start();
    Rig->Ads.AvaliableHints = 0;
    Rig->Logic.TryHint();
    EXPECT_EQ(Rig->Around.Count("missed ad"), 1);
    // A reward that is not a number is logged and grants nothing. With "3" all three hints are
    // still there afterwards, as the ad only buys them and the player has to ask again.
    Rig->Around.AdReward = "many";
    Rig->Logic.TryHint();
    EXPECT_THAT(Rig->Log.Messages(), Contains("Reward is empty"));
    Rig->Around.AdReward = "3";
    Rig->Logic.TryHint();
    EXPECT_EQ(Rig->Ads.AvaliableHints, 3);
    EXPECT_FALSE(Rig->Ads.IsFreeHints);
    EXPECT_THAT(Lit(), IsEmpty());
}

TEST_F(Assists, TheHintTutorialComesOnceAndIdleHintsAfterItAreFree) {
    Rig->Game.TutorialShown = true;
    Start();
    Rig->Player.TapStock();
    Step(9s);
    // The tap starts the wait afresh: 18 seconds have passed by the next check but only 9 of them
    // idle, and the tutorial comes at 10.
    Rig->Player.TapStock();
    Step(9s);
    EXPECT_EQ(Rig->Around.Count("hint tutorial"), 0);
    Step(1s);
    Rig->Around.Answer(true);
    // The hint shown by the tutorial is paid for, 3 becoming 2, unlike the idle hints below.
    EXPECT_EQ(Rig->Ads.AvaliableHints, 2);

    Rig->Player.TapStock();
    // The second round proves that the idle hint repeats: it is dark again 5 seconds after the
    // first check and lit at 10.
    for (int round = 0; round < 2; ++round) {
        Step(5s);
        EXPECT_THAT(Lit(), IsEmpty());
        Step(5s);
        EXPECT_THAT(Lit(), Not(IsEmpty()));
    }
    EXPECT_EQ(Rig->Ads.AvaliableHints, 2);
    EXPECT_EQ(Rig->Around.Count("hint tutorial"), 1);
}

TEST_F(Assists, TheHintTutorialWaitsUntilTheLeaguePopupsHaveClosed) {
    Rig->Game.TutorialShown = true;
    Start();
    Rig->Player.TapStock();
    Step(5s);
    Rig->Around.IsLeaguePopupOpen = true;
    // The tutorial falls due at 10 idle seconds, while the popup is open. It is held back rather
    // than dropped, and comes at once on closing without a new wait.
    Step(20s);
    EXPECT_EQ(Rig->Around.Count("hint tutorial"), 0);
    Rig->Around.CloseLeaguePopup();
    Step(0.1s);
    EXPECT_EQ(Rig->Around.Count("hint tutorial"), 1);
}

TEST_F(Assists, TheFirstDeadEndOffersAShuffleAndLaterOnesOnlySaySo) {
    StartStuck();
    Step(5s);
    EXPECT_EQ(Rig->Around.Count("shuffle tutorial"), 1);
    EXPECT_EQ(Rig->NoHintNotices, 0);
    Rig->Player.TapStock();
    Rig->Logic.TryHint();
    // The tap and the request bring two notices between them, and a request that finds no hint
    // costs nothing.
    EXPECT_EQ(Rig->NoHintNotices, 2);
    EXPECT_EQ(Rig->Ads.AvaliableHints, 3);

    // Completing is not possible from here, so the attempt must end by itself and leave neither
    // its flag nor the blocker behind.
    Rig->Finish.AutoComplete();
    StepFrames(3);
    EXPECT_FALSE(Rig->Game.AutoComplete);
    EXPECT_FALSE(IsShown("tableBlocker"));
}

TEST_F(Assists, AShuffleKeepsTheOpenCardsAndTheUndoList) {
    Rig->Options.DealThree = true;
    Start();
    Rig->Player.TapCard(HA);
    Rig->Player.TapStock();
    const auto open = OpenColumnCards();
    const hint::Pile stock = Rig->Logic.GameState().GetCardsContainer(Stock);

    Rig->Logic.TryShuffle();
    // A new deal asked for while the cards are being shuffled is ignored; otherwise the open cards
    // and the two turns checked below would be gone.
    Rig->Logic.NewGameStart();
    EXPECT_FALSE(Rig->Logic.IsShuffleInteractable());
    for (const char* moment : {"shuffle-1", "shuffle-2", "shuffle-3", "shuffle-4", "shuffle-5"}) {
        Step(720ms);
        Screenshot(moment);
    }
    Rig->Player.WaitForCards();
    EXPECT_TRUE(Rig->Logic.IsShuffleInteractable());
    EXPECT_EQ(OpenColumnCards(), open);
    EXPECT_NE(Rig->Logic.GameState().GetCardsContainer(Stock), stock);
    EXPECT_EQ(Rig->Logic.TurnCount(), 2);
    EXPECT_EQ(Rig->Ads.AvaliableShuffle, 0);
    ExpectTableShowsPosition();

    // The moves made before the shuffle can still be taken back, though the stock now holds other
    // cards than when they were made.
    Rig->Logic.UndoLastMove();
    Rig->Logic.UndoLastMove();
    EXPECT_EQ(PileOf(HA), Place0);
    ExpectTableShowsPosition();
}

TEST_F(Assists, AnAdBuysAShuffleAtOnceUnlessItGrantsNone) {
    Start();
    Rig->Ads.AvaliableShuffle = 0;
    // With 0 granted no shuffle begins and the button stays usable. With 2 one is spent
    // immediately, which leaves 1.
    for (const int reward : {0, 2}) {
        Rig->Around.AdReward = std::to_string(reward);
        Rig->Logic.TryShuffle();
        EXPECT_EQ(Rig->Logic.IsShuffleInteractable(), reward == 0);
    }
    EXPECT_EQ(Rig->Ads.AvaliableShuffle, 1);
    EXPECT_THAT(Rig->Around.AdMoments, ElementsAre(AdsReason::GetShuffle, AdsReason::GetShuffle));
}

TEST_F(Assists, EveryThirdUndoBringsTheAdThatAsksForThree) {
    Rig->Around.UndoAd = {.Active = true, .Compare = {"3"}};
    Start();
    for (std::size_t undo = 1; undo <= 6; ++undo) {
        Rig->Player.TapStock();
        Rig->Logic.UndoLastMove();
        // The second undo finds nothing to take back and must not count. The ads shown after
        // rounds 1 to 6 are therefore 0, 0, 1, 1, 1 and 2.
        Rig->Logic.UndoLastMove();
        EXPECT_EQ(Rig->Around.AdMoments.size(), undo / 3);
    }
}

TEST_F(Assists, TheThemesAreIntroducedOnceAfterFiveWinsAndNotOverALeaguePopup) {
    Rig->Game.TotalDeckWin = 5;
    Rig->Around.IsLeaguePopupOpen = true;
    Start();
    Step(5s);
    EXPECT_THAT(Rig->Around.Notes, IsEmpty());
    EXPECT_FALSE(Rig->Game.CustomizationSwown);

    // Waiting for the popup to close lets the clock sleep.
    EXPECT_NE(Clock::Instance().TimeToNeededFrame(), 0ns);
    Rig->Around.CloseLeaguePopup();
    Step(0.1s);
    Rig->Around.Answer(false);
    // Another deal must not bring the introduction back, so the notes hold it just once.
    Rig->Logic.NewGameStart();
    Rig->Player.WaitForCards();
    EXPECT_THAT(Rig->Around.Notes, ElementsAre("themes tutorial", "open themes", "close themes"));
}

} // namespace
} // namespace tavrin::cindra
