/*
 * Plays the main screen around the card table: the bar, the counters, the notices, the game menu
 * and the pages behind the settings button. The fixture writes fixed deal files and launches in
 * its constructor, so every test body begins on a dealt table. Moves go through the table driver
 * and the rest mostly through taps, while results are read from shown texts, item positions,
 * journals and the game's own objects. A test that needs a second run calls Close and then Start,
 * which shows what the first run saved.
 */
#include "engine/audio.h"
#include "engine/desktop.h"
#include "engine/display.h"
#include "engine/stage.h"
#include "engine/view.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/user_data.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/game_time_controller.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/card.h"
#include "game/core/views/place_controller.h"
#include "game/core/views/table_view.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "playthrough/support/playthrough.h"

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;

class MainScreenPlay : public test::Playthrough {
protected:
    MainScreenPlay() {
        // Written before the launch, so the game can deal from these files and the scores and move
        // counts below stay the same from run to run.
        test::WriteDealFiles(Paths(), test::ReversedDeal());
        Start();
    }

    void Start() {
        LaunchToGame();
        Table().WaitForCards();
    }

    // Made anew on each call, so it looks up the logic and the table of the current run instead of
    // keeping those of a closed one.
    test::TableDriver Table() { return {*this, Get<SolitaireLogic>(), Get<TableView>()}; }

    void Open(std::string_view button, std::string_view screen) {
        Tap(button);
        WaitFor(screen);
    }

    // Each tap flips its row, so calling this again with the same rows sets them back. It returns
    // after the page has gone and the table can be touched again.
    void Switch(std::initializer_list<std::string_view> rows) {
        Open("hud/settings", "settingsPage");
        for (const auto row : rows) {
            ScrollTo(row);
            Tap(row);
        }
        Tap("settingsPage/close");
        WaitUntilGone("settingsPage");
    }

    long Reported(std::string_view event) {
        return std::ranges::count_if(ReadJournal("analytics"),
                                     [&](const auto& entry) { return entry.value("name", "") == event; });
    }

    bool SentFirstGameAction() {
        return std::ranges::any_of(ReadJournal("attribution"), [](const auto& entry) {
            // Compared by its ending, so whatever stands before the event name in the token does
            // not matter.
            return entry.value("token", "").ends_with("first_game_action");
        });
    }

    int XOf(std::string_view name) { return PointOf(*Find(name)).x(); }
};

TEST_F(MainScreenPlay, TheFirstMoveDismissesThePrivacyNotice) {
    Screenshot("first-start");
    Tap("privacyNotice/link");
    EXPECT_THAT(OpenedUrls, ElementsAre("https://tavrin.example/cindra/privacy"));
    EXPECT_EQ(Reported("privacy_policy_link_click"), 1);

    Table().TapStock();
    WaitUntilGone("privacyNotice");
    // A second move, to show that the dismissal is reported once and not with every move.
    Table().TapStock();
    EXPECT_EQ(Reported("privacy_policy_ok_click"), 1);
    EXPECT_TRUE(SentFirstGameAction());
}

TEST_F(MainScreenPlay, AnAcceptedPrivacyNoticeStaysAway) {
    Tap("privacyNotice/ok");
    Table().TapStock();
    // Once the notice was accepted by its button, a move no longer sends this event; in the test
    // above the move itself dismissed the notice and did.
    EXPECT_FALSE(SentFirstGameAction());
    Close();
    Start();
    EXPECT_FALSE(IsShown("privacyNotice"));
}

TEST_F(MainScreenPlay, TheBarPlaysAndTheRowCounts) {
    Table().TapCard(CardType::HA);
    Step(2s);
    EXPECT_EQ(TextOf("hud/score"), "10");
    EXPECT_EQ(TextOf("hud/moves"), "1");
    EXPECT_EQ(TextOf("hud/time"), "00:02");

    Tap("hud/undo");
    Step(1s);
    EXPECT_EQ(TextOf("hud/score"), "0");
    // Undo takes back the 10 points but counts as a move itself, hence 2 and not 0.
    EXPECT_EQ(TextOf("hud/moves"), "2");

    Tap("hud/hint");
    EXPECT_EQ(Find("hud/hint")->property("badge"), "2");
    Tap("hud/shuffle");
    Table().WaitForCards();
    EXPECT_EQ(Find("hud/shuffle")->property("badgeIcon"), "video");

    // Raised directly, so no ad has to fail first.
    Get<SolitaireUiController>().ShowMissedAds(AdsTrigger::Hint);
    WaitFor("missedAds");
    Screenshot("missed-ads");
    // Screen y grows downwards, so a smaller value means the notice lies above the button.
    EXPECT_LT(PointOf(*Find("missedAds")).y(), PointOf(*Find("hud/hint")).y());
    // Across the middle of the bar and within its ends, though the button that raised it lies to one side.
    const QQuickItem& notice = *Find("missedAds");
    const int barLeft = PointOf(*Find("hud/settings"), {0, 0.5}).x(),
              barRight = PointOf(*Find("hud/undo"), {1, 0.5}).x();
    EXPECT_NEAR(PointOf(notice).x(), (barLeft + barRight) / 2.0, 1);
    EXPECT_GE(PointOf(notice, {0, 0.5}).x(), barLeft);
    EXPECT_LE(PointOf(notice, {1, 0.5}).x(), barRight);
}

TEST_F(MainScreenPlay, ATimeOfADamagedSaveShowsTheLongestThatFits) {
    Table().TapCard(CardType::HA);
    // Three billion seconds do not fit a 32-bit int, whose largest value is 2147483647. The
    // display has to stop at 999:59, which is 59999 seconds.
    Get<GameTimeController>().SetRoundTime(Seconds(3e9));
    Step(1s);
    EXPECT_EQ(TextOf("hud/time"), "999:59");
    Screenshot("hud-longest-time");
}

TEST_F(MainScreenPlay, OnAStillTableTheClockSleepsFromOneShownSecondToTheNext) {
    Table().TapCard(CardType::HA);
    auto& clock = Clock::Instance();
    // Waits out the movement of the card, during which a frame is due at once. An empty result
    // ends this wait too, and the assertion in the loop then catches it.
    StepUntil([&] { return clock.TimeToNeededFrame() != 0ns; });
    const int first = static_cast<int>(Get<GameTimeController>().RoundTime());
    std::vector<std::string> shown{TextOf("hud/time")};
    int sleeps = 0;
    // Slept as a running clock would, for as long as it says no frame is needed. Other waits, such as the downloads'
    // retries, wake it between the seconds too, the more so on a busy machine; a clock that never slept would need 180.
    for (; sleeps < 40 && shown.size() < 4; ++sleeps) {
        const auto due = clock.TimeToNeededFrame();
        ASSERT_TRUE(due) << "nothing would wake the clock for the next second";
        // A longer sleep could jump over a second that should have been shown.
        ASSERT_LE(*due, 1s);
        clock.Step(*due);
        Settle();
        // Texts are kept when they change, so a wake-up in the middle of a second adds nothing to
        // the list.
        if (const auto text = TextOf("hud/time"); text != shown.back()) {
            shown.push_back(text);
            // The frame that shows a second comes as it begins.
            const float time = Get<GameTimeController>().RoundTime();
            EXPECT_LT(time - std::trunc(time), 0.01) << text;
        }
    }
    // If the first whole second is 1, the list must read 00:01, 00:02, 00:03, 00:04. A skipped
    // second would break the match.
    std::vector<std::string> seconds;
    for (int second = first; second < first + 4; ++second)
        seconds.push_back(FormatGameTime(static_cast<float>(second)).toStdString());
    EXPECT_EQ(shown, seconds);
}

TEST_F(MainScreenPlay, FeaturesGetTheirButtonsAndTheBannerItsRoom) {
    auto& ui = Get<SolitaireUiController>();
    int taps = 0;
    for (MenuButton* button : {&ui.TrohyBtn, &ui.LeagueBtn}) {
        button->SetAction([&] { ++taps; });
        button->SetVisible(true);
    }
    ui.UpdateTrophyIcon("art/trophies/cup_gold.svg");
    ui.LeagueBtn.SetBadge("12");
    ui.setProperty("multiplierShown", true);
    // The banner becomes 50 higher than it was, so the bar must rise by exactly 50. The position
    // before has to be taken ahead of the change.
    const qreal banner = Display::Instance().BannerHeight() + 50;
    const qreal before = ui.ButtonCenter(AdsTrigger::Hint).y();
    Display::Instance().SetBannerHeight(banner);
    Step(0.5s);
    Screenshot("all-controls");

    auto& screen = Stage::Instance().LayerItem(Layer::Hud);
    for (const std::string_view name : {"hud/trophy", "hud/score", "hud/league"})
        EXPECT_GE(Find(name)->mapToItem(&screen, {0, 0}).y(), Display::Instance().SafeTop()) << name;
    Tap("hud/trophy");
    Tap("hud/league");
    EXPECT_EQ(taps, 2);
    EXPECT_DOUBLE_EQ(ui.ButtonCenter(AdsTrigger::Hint).y(), before - 50);
}

TEST_F(MainScreenPlay, TheFinishButtonEndsTheDeal) {
    int wonWith = 0;
    const auto listening = QObject::connect(&Get<SolitaireUiController>(), &SolitaireUiController::OnShowResult,
                                            [&](const RoundResult& result) { wonWith = result.ScoreCount; });
    EXPECT_FALSE(IsShown("hud/finish"));
    Table().PlayUntilFinishable();
    WaitFor("hud/finish");
    Screenshot("finish");
    EXPECT_EQ(TextOf("hud/moves"), "95");
    Tap("hud/finish");
    WaitUntilGone("hud/finish", 2s);
    // The score doubles as the sign that the result has arrived: it stays 0 until the signal
    // comes.
    StepUntil([&] { return wonWith != 0; }, 60s);
    EXPECT_EQ(wonWith, 1385);
    // The listener writes to a local variable by reference, so it has to go before the test body
    // ends.
    QObject::disconnect(listening);
}

TEST_F(MainScreenPlay, TheGameMenuHoldsTheTimerUntilItIsLeft) {
    Table().TapStock();
    // By the button, by going back, and by a tap beside the menu, at the spot where the undo
    // button lies underneath.
    const Action waysOut[] = {[this] { Tap("gameMenu/resume"); }, [this] { PressBack(); },
                              [this] { TapAt(PointOf(*Find("hud/undo"))); }};
    for (const Action& leave : waysOut) {
        Open("hud/play", "gameMenu");
        Screenshot("game-menu");
        EXPECT_FALSE(Get<GameTimeController>().IsRunning());
        leave();
        WaitUntilGone("gameMenu");
        EXPECT_TRUE(Get<GameTimeController>().IsRunning());
    }
    // Still the one tap on the stock. Had the tap beside the menu reached the undo button, it
    // would have counted as a second move.
    EXPECT_EQ(TextOf("hud/moves"), "1");
    EXPECT_EQ(Reported("game_resume"), 3);
}

TEST_F(MainScreenPlay, EachOfferOfTheGameMenuDeals) {
    for (const std::string offer : {"restart", "newGame", "winnable"}) {
        // A move first, so that the zeros checked below can come from a new deal and not from an
        // untouched table.
        Table().TapStock();
        Open("hud/play", "gameMenu");
        Tap("gameMenu/" + offer);
        WaitUntilGone("gameMenu");
        Table().WaitForCards();
        EXPECT_EQ(TextOf("hud/moves"), "0") << offer;
        EXPECT_EQ(TextOf("hud/time"), "00:00") << offer;
        EXPECT_EQ(IsShown("easyToWin"), offer == "winnable");
    }
}

TEST_F(MainScreenPlay, TheNoMovesNoticeLeadsToANewGame) {
    Table().TapCard(CardType::HA);
    // Emitted by hand, so the table need not really be stuck. The card moved before makes the
    // count 1, which lets the 0 at the end prove a new deal.
    emit Get<SolitaireLogic>().OnNoHint(true);
    WaitFor("noMoves");
    Screenshot("no-moves");
    Tap("noMoves/newGame");
    WaitUntilGone("noMoves");
    EXPECT_EQ(TextOf("hud/moves"), "0");
}

TEST_F(MainScreenPlay, SwitchesTakeEffectAtOnceAndAtLaunch) {
    // When switched, the score, time and moves are hidden, the music is silent, and undo and stock
    // lie to the left of settings and shuffle. EXPECT_NE covers both directions: what is visible
    // must be the opposite of the flag.
    const auto expectSwitched = [this](bool isSwitched) {
        EXPECT_NE(IsShown("hud/score"), isSwitched);
        EXPECT_NE(IsShown("hud/time") || IsShown("hud/moves"), isSwitched);
        EXPECT_NE(Audio::Instance().IsMusicAudible(), isSwitched);
        EXPECT_EQ(XOf("hud/undo") < XOf("hud/settings"), isSwitched);
        EXPECT_EQ(XOf("stock") < XOf("hud/shuffle"), isSwitched);
    };
    expectSwitched(false);
    Switch({"leftHanded"});
    Step(1s);
    Screenshot("left-handed");
    Switch({"showScore", "showTurns", "music"});
    expectSwitched(true);

    Close();
    Start();
    expectSwitched(true);
    // The same four taps lead back to the defaults, this time starting from restored settings.
    Switch({"leftHanded", "showScore", "showTurns", "music"});
    expectSwitched(false);
}

/// Where the piles and the bar's buttons lie across the screen: the piles' left edges on the table, the buttons'
/// middles in the window.
struct Across {
    std::map<hint::CardsContainer, double> Piles;
    std::map<std::string, double> Buttons;
};

TEST_F(MainScreenPlay, TheLeftHandsTableIsTheRightHandsInAMirrorAndPlaysOnThroughASwitch) {
    using enum CardType;
    using enum hint::CardsContainer;
    const std::vector<std::string> buttons{"settings", "play", "shuffle", "hint", "undo"};
    auto& table = Get<TableView>();
    // Takes a snapshot of the current layout, to be compared with later ones.
    const auto across = [&] {
        Across now;
        for (const auto* pile : table.Piles())
            now.Piles[pile->Container()] = pile->x();
        for (const auto& button : buttons) {
            const QQuickItem& item = *Find("hud/" + button);
            now.Buttons[button] = item.mapToScene({item.width() / 2, 0}).x();
        }
        return now;
    };
    const auto expectCardsOnTheirPiles = [&] {
        // Cards may still be on their way after a switch or a move; they get this long to arrive.
        Step(0.4s);
        for (const auto* pile : table.Piles())
            for (const Card* card : pile->Cards())
                EXPECT_LT(QLineF(card->Position(), pile->GetCardTargetPosition(*card)).length(), 0.01) << card->Name();
    };
    const double tableWidth = table.Root().width(), cardWidth = table.Layout().CardSize.width();
    const QQuickItem& hud = *Find("hud");
    const double hudMiddle = hud.mapToScene({hud.width() / 2, 0}).x();

    Table().TapStock();
    const Across right = across();
    // Pins down the right-handed order first, so that the mirror below is measured against a known
    // layout.
    for (const auto& [from, to] : {std::pair{Place0, Place6}, {Home0, Home3}, {Home3, Waste}, {Waste, Stock}})
        EXPECT_LT(right.Piles.at(from), right.Piles.at(to)) << ToString(from);

    Switch({"leftHanded"});
    const Across left = across();
    // Piles are measured at their left edge, so the card's width comes off as well: on a table
    // 1000 wide with cards of 100, a pile at 20 moves to 880. Buttons are measured at their middle
    // and need no such term: around a middle of 500, 100 becomes 900.
    for (const auto& [pile, x] : right.Piles)
        EXPECT_NEAR(left.Piles.at(pile), tableWidth - x - cardWidth, 0.01) << ToString(pile);
    for (const auto& [button, x] : right.Buttons)
        EXPECT_NEAR(left.Buttons.at(button), 2 * hudMiddle - x, 0.01) << button;
    expectCardsOnTheirPiles();
    Screenshot("left-handed-table");

    // The drop finds the foundation where it now lies, and the stock turns where the thumb is.
    Table().DragCard(HA, Home0);
    EXPECT_EQ(table.GetPile(Home0).Cards().size(), 1);
    Table().TapStock();
    // Stock, drag, stock: the switch in between neither adds a move nor loses one.
    EXPECT_EQ(TextOf("hud/moves"), "3");
    expectCardsOnTheirPiles();

    // A new deal flies from the stock straight to the mirrored places, and stays mirrored.
    Open("hud/play", "gameMenu");
    Tap("gameMenu/newGame");
    const double stock = left.Piles.at(Stock);
    // Waits for the deal to begin, then checks every card at each 16 ms step. A card must stay
    // between the stock and its own pile, so one that set off from the old side or overshot its
    // place would fail.
    for (StepUntil([&] { return Get<SolitaireLogic>().IsDealing(); }); Get<SolitaireLogic>().IsDealing(); Step(16ms))
        for (const auto* pile : table.GetPlaceControllers())
            for (const Card* card : pile->Cards())
                ASSERT_TRUE(card->Position().x() >= stock - 0.01 && card->Position().x() <= pile->x() + 0.01)
                    << card->Name();
    Table().WaitForCards();
    EXPECT_EQ(across().Piles, left.Piles);
    expectCardsOnTheirPiles();
    Screenshot("left-handed-deal");

    Switch({"leftHanded"});
    // Exact equality: switching there and back must not leave even a small shift behind.
    EXPECT_EQ(across().Piles, right.Piles);
    EXPECT_EQ(across().Buttons, right.Buttons);
    expectCardsOnTheirPiles();
}

TEST_F(MainScreenPlay, StatisticsAreShownAndClearedForBothModes) {
    // Set before the page opens. 3 wins in 7 games are 42.86 percent, shown as 43%.
    Get<DealOneUserData>().GamesCount = 7;
    Get<DealOneUserData>().GamesWon = 3;
    Get<DealThreeUserData>().BestScore = 1595;
    Open("hud/settings", "settingsPage");
    Open("statistics", "statisticsPage");
    Screenshot("statistics");
    EXPECT_EQ(TextOf("winRate"), "43%");
    Tap("mode1");
    EXPECT_EQ(TextOf("bestScore"), "1595");

    ScrollTo("reset");
    Open("reset", "confirmReset");
    Screenshot("statistics-reset");
    // Going back from the question must leave the records alone.
    PressBack();
    WaitUntilGone("confirmReset");
    EXPECT_EQ(TextOf("bestScore"), "1595");

    Open("reset", "confirmReset");
    Tap("confirmReset/first");
    EXPECT_EQ(TextOf("bestScore"), "0");
    // The other mode's page was open during the reset, so this shows that both modes are cleared.
    EXPECT_EQ(Get<DealOneUserData>().GamesCount, 0);
    EXPECT_EQ(Reported("settings_statistics_reset"), 1);

    // Going back closes one page at a time: first the statistics, then the settings.
    PressBack();
    WaitUntilGone("statisticsPage");
    EXPECT_TRUE(IsShown("settingsPage"));
    PressBack();
    WaitUntilGone("settingsPage");
}

TEST_F(MainScreenPlay, TheAccountRowsCopyTheIdAndOpenThePolicy) {
    Get<GameUserData>().SetUserId("player-17");
    Open("hud/settings", "settingsPage");
    ScrollTo("copyId");
    Tap("copyId");
    Step(0.5s);
    Screenshot("settings-account");
    // Read from the clipboard itself, so the whole id must have been copied, whatever the row
    // displays.
    EXPECT_EQ(Desktop::Instance().ClipboardText(), "player-17");

    ScrollTo("privacyPolicy");
    Tap("privacyPolicy");
    EXPECT_THAT(OpenedUrls, ElementsAre("https://tavrin.example/cindra/privacy"));
}

} // namespace
} // namespace tavrin::cindra
