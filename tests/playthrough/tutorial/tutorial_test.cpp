/*
 * Plays the tutorial in a running game and checks when its hints appear, what they say and when
 * they stop for good. The NewPlayer fixture prepares the settings and deal files first, then
 * BeginTutorial launches the game and gets past the two opening popups. From there the tests move
 * time on with Step and WaitFor, and make moves through a TableDriver. Two derived fixtures add a
 * second deal or a game server. The last test needs no playthrough and asks the panel for its
 * texts directly.
 */
#include "game/core/deals/format/deal_format.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "game/features/league/leaderboard_ui_controller.h"
#include "game/features/tutorial/tutorial_hints.h"
#include "game/features/tutorial/tutorial_hints_panel.h"
#include "playthrough/support/game_server.h"
#include "playthrough/support/playthrough.h"
#include "protocol/messages.h"

#include <level.pb.h>

#include <fstream>

namespace tavrin::cindra {
namespace {

class NewPlayer : public test::Playthrough {
protected:
    // Both take effect before the test body launches the game, so the very first launch meets the
    // tutorial and the known deal.
    NewPlayer() {
        SkipsTutorial = false;
        test::WriteDealFiles(Paths(), test::ReversedDeal());
    }

    // Returns only when tutorialWelcome is gone, so a test's own steps are measured from the open
    // table.
    void BeginTutorial() {
        LaunchToGame();
        WaitFor("firstRun");
        Screenshot("tutorial-first-run");
        Tap("firstRun/continue");
        WaitUntilGone("firstRun");
        Step(3s);
        Screenshot("tutorial-welcome");
        Tap("tutorialWelcome/first");
        WaitUntilGone("tutorialWelcome");
    }

    // Names in journal order with repeats kept, so the size counts occurrences and not distinct
    // events. An entry without a name reads as an empty string and drops out.
    std::vector<std::string> TutorialEvents() {
        std::vector<std::string> names;
        for (const auto& entry : ReadJournal("analytics"))
            if (const auto name = entry.value("name", ""); name.starts_with("tutorial"))
                names.push_back(name);
        return names;
    }

    // Built anew on each call, so that after Close and another launch it works on the logic and
    // view of the game now running.
    test::TableDriver Player() { return {*this, Get<SolitaireLogic>(), Get<TableView>()}; }

    /// Shown, or on its way: once hidden, the panel fades.
    bool IsHintUp() {
        // Reads the panel's own property, so a panel still fading out already counts as down. A
        // panel that is not found counts as down too.
        const QQuickItem* panel = Find("tutorialHint");
        return panel && panel->property("shown").toBool();
    }

    // Turns the highlight markup into brackets, so a highlighted Ace reads as "[Ace]". Another
    // colour would leave its tag in the text and fail the comparison.
    std::string HintText() {
        return QString::fromStdString(TextOf("tutorialHint/text"))
            .replace(R"(<font color="#fff600">)", "[")
            .replace("</font>", "]")
            .toStdString();
    }
};

TEST_F(NewPlayer, IsLedThroughTheFirstGameWithoutSpendingAHint) {
    BeginTutorial();
    const int hints = Get<AdsData>().AvaliableHints;
    // The three rounds last 6 s together, longer than the 4 s within which the hint must come
    // below. It stays away only because each touch restarts the wait.
    for (int touch = 0; touch < 3; ++touch) {
        Step(2s);
        EXPECT_FALSE(IsShown("tutorialHint")) << "a touch starts the wait again";
        TapAt(PointOf(*Find("hud"), {0.5, 0.65}));
    }
    WaitFor("tutorialHint", 4s);
    EXPECT_THAT(TextOf("tutorialHint/text"), testing::HasSubstr(R"(<font color="#fff600">Ace</font>)"));
    Step(1.2s);
    Screenshot("tutorial-hint");

    Player().PlayHint();
    EXPECT_FALSE(IsShown("tutorialHint"));
    WaitFor("tutorialHint", 4s);
    Tap("hud/settings");
    // Twice the 4 s limit used elsewhere, so a wait that ran on under the settings would have
    // brought the hint up.
    Step(8s);
    EXPECT_FALSE(IsShown("tutorialHint"));
    PressBack();
    WaitFor("tutorialHint", 4s);

    // The flag turns over only once the deal can be finished; a hint followed along the way does
    // not set it.
    EXPECT_FALSE(Get<GameUserData>().TutorialShown);
    Player().PlayUntilFinishable();
    EXPECT_TRUE(Get<GameUserData>().TutorialShown);
    // Soon after the last move, while the table would still be waiting to be left alone.
    Player().WinQuickly();
    Step(5s);
    EXPECT_FALSE(IsShown("tutorialHint"));
    // Neither the hints shown nor the move played with PlayHint may draw on the player's stock.
    EXPECT_EQ(Get<AdsData>().AvaliableHints, hints);
    EXPECT_EQ(TutorialEvents().size(), 4) << "each of the two steps is opened and completed once";
}

TEST_F(NewPlayer, LetsTheClockSleepUntilTheHintIsDue) {
    BeginTutorial();
    Step(1s);
    // After 1 s the hint is still some way off. A wait that polled on each frame would report a
    // need within milliseconds, well below the 100 ms asked for here.
    const auto due = Clock::Instance().TimeToNeededFrame();
    ASSERT_TRUE(due.has_value());
    EXPECT_GT(*due, 100ms) << "no frame is needed in the meantime";
}

TEST_F(NewPlayer, CarriesOnAfterQuittingUntilTheTutorialsDealsArePast) {
    BeginTutorial();
    Player().PlayHint();
    Close();

    LaunchToGame();
    WaitFor("tutorialHint", 5s);
    EXPECT_FALSE(IsShown("firstRun"));
    EXPECT_FALSE(IsShown("tutorialWelcome"));
    Close();

    // Appended between Close and the next launch, so that the launch reads it. Append mode keeps
    // the saved progress, and the leading newline starts a new row even if the file does not end
    // in one.
    std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << "\nTotalDeckWin,2\n";
    LaunchToGame();
    Step(5s);
    EXPECT_FALSE(IsShown("tutorialHint"));
    // No deal was finished in this test: the count of two wins alone marks the tutorial as done.
    EXPECT_TRUE(Get<GameUserData>().TutorialShown);
}

// The first deal shows the Ace of Hearts, the second hides it where the Five of Hearts lay.
class NewPlayerOnTwoDeals : public NewPlayer {
protected:
    // Runs after the NewPlayer constructor and opens its files without append, so what it writes
    // replaces their earlier contents.
    NewPlayerOnTwoDeals() {
        DeckConfig second = test::ReversedDeal();
        auto& cards = second.Cards;
        // Neither search is checked, so the deal has to contain both cards.
        std::iter_swap(std::ranges::find(cards, ToCardConfig(CardType::HA)),
                       std::ranges::find(cards, ToCardConfig(CardType::H5)));
        const DeckConfig deals[] = {test::ReversedDeal(), second};
        std::ofstream(Paths().Data / "GlobalDeck.bin", std::ios::binary) << SerializeDecks(deals);
        std::vector<LevelData> levels;
        levels.reserve(10);
        for (int level = 0; level < 10; ++level)
            levels.push_back({level, {1, 1, 1, 1}});
        // Both files get the same ten levels, so it does not matter which one the game picks. Each
        // temporary stream closes at the end of its statement, which leaves the file complete
        // before launch.
        for (const char* file : {"Levels.bin", "LevelsSimple.bin"})
            std::ofstream(Paths().Data / file, std::ios::binary) << proto::ToByteArray(ToPlayerLevels(levels));
    }

    void ChooseInGameMenu(std::string_view choice) {
        Tap("hud/play");
        WaitFor("gameMenu");
        Tap(fmt::format("gameMenu/{}", choice));
    }

    // Waits for dealing to begin before looping, as the loop would otherwise end at once and check
    // nothing. A failed ASSERT leaves only this helper, not the calling test.
    void ExpectNoHintWhileDealing() {
        const auto& logic = Get<SolitaireLogic>();
        StepUntil([&] { return logic.IsDealing(); });
        for (; logic.IsDealing(); Step(50ms))
            ASSERT_FALSE(IsHintUp());
        Player().WaitForCards();
    }
};

TEST_F(NewPlayerOnTwoDeals, TakesEachHintFromTheTableAsDealt) {
    SetSetting("ads", "fillInterstitial", true);
    BeginTutorial();
    WaitFor("tutorialHint", 4s);
    EXPECT_EQ(HintText(), "Move the [Ace] to the [Foundation]");

    // The hint goes as soon as a new deal is asked for, and the wait stands still under the ad before it.
    ChooseInGameMenu("newGame");
    WaitFor("houseAd");
    EXPECT_FALSE(IsHintUp());
    Step(8s);
    Tap("houseAd/close");
    WaitUntilGone("houseAd");
    ExpectNoHintWhileDealing();
    // Stops half a second short of the full wait; the WaitFor below then allows half a second past
    // it. The 8 s under the ad would have broken this had they counted.
    Step(TutorialHints::FirstInactiveWaitTime - 0.5s);
    EXPECT_FALSE(IsShown("tutorialHint"));
    WaitFor("tutorialHint", 1s);
    EXPECT_EQ(HintText(), "Move the [Deuce] onto the [Trey]") << "the Ace lies hidden in this deal";
    Step(1.2s);
    Screenshot("tutorial-hint-new-deal");

    // A restart lays out the second deal again, so the same text must return and not the first
    // deal's Ace.
    ChooseInGameMenu("restart");
    ExpectNoHintWhileDealing();
    WaitFor("tutorialHint", 4s);
    EXPECT_EQ(HintText(), "Move the [Deuce] onto the [Trey]");
}

class NewPlayerInTheLeague : public NewPlayer {
protected:
    // Constructed after the playthrough it is given and destroyed before it.
    test::GameServer Server{*this};
};

TEST_F(NewPlayerInTheLeague, CountsNoIdleTimeUnderALeaguePopup) {
    BeginTutorial();
    Step(1s);
    auto& league = Get<LeaderboardUIController>();
    league.ShowLeaderboard();
    WaitFor("leagueQualification");
    ASSERT_TRUE(league.IsAnyPopUpOpen());
    Step(10s);
    EXPECT_FALSE(IsShown("tutorialHint"));

    // The count goes on from the second it had reached.
    PressBack();
    WaitUntilGone("leagueQualification");
    // One second before the popup and half a second after it make 1.5 s, less than the 2 s that
    // pass without a hint in the first test. Counting the 10 s in between would have shown it
    // already.
    Step(0.5s);
    EXPECT_FALSE(IsHintUp());
    WaitFor("tutorialHint", 2s);
    EXPECT_EQ(HintText(), "Move the [Ace] to the [Foundation]");
}

using HintPanel = test::EngineTest;

TEST_F(HintPanel, NamesTheMoveByItsTarget) {
    struct Case {
        CardType Target;
        bool IsDraw, IsHome, IsEmpty;
        const char* Text;
    };
    using enum CardType;
    TutorialHintsPanel panel;
    // On the table the moved card is one rank below its target, so H3 gives the Deuce; at home it
    // is one above, so H10 gives the Jack. An empty target names the Ace at home and the King
    // elsewhere. A Deuce on the table still sends the Ace to the Foundation.
    for (const Case& hint : {Case{C2, true, false, false, "Draw a card"},
                             {C2, false, true, true, "Move the [Ace] to the [Foundation]"},
                             {C2, false, false, true, "Move the [King] to the [Foundation]"},
                             {C2, false, false, false, "Move the [Ace] to the [Foundation]"},
                             {H3, false, false, false, "Move the [Deuce] onto the [Trey]"},
                             {SK, false, false, false, "Move the [Queen] onto the [King]"},
                             {DA, false, true, false, "Move the [Deuce] onto the [Ace]"},
                             {H10, false, true, false, "Move the [Jack] onto the [Ten]"}}) {
        panel.ShowHint(hint.Target, hint.IsDraw, hint.IsHome, hint.IsEmpty);
        // The panel's raw text uses a color tag, whereas HintText above reads the font tag found
        // on screen.
        EXPECT_EQ(QString(panel.HintText()).replace("<color=#fff600>", "[").replace("</color>", "]").toStdString(),
                  hint.Text);
    }
}

} // namespace
} // namespace tavrin::cindra
