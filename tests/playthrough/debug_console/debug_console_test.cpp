/*
 * Exercises the developer console in the running game: how it opens, what its tabs show, and
 * whether each option reaches the live services behind it. Tests launch in the Dev environment,
 * open the console by key or by corner taps, work an option by its element name, and then check
 * the game's own objects, the log or a local server. Some options close the console themselves, so
 * a test opens it again before the next one.
 */
#include "engine/app_info.h"
#include "game/ads/advertising_controller.h"
#include "game/core/deals/deck_data_manager.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "game/features/league/service/sandbox_leaderboard_service.h"
#include "platform/core/logging/log_manager.h"
#include "playthrough/support/playthrough.h"

namespace tavrin::cindra {
namespace {

using testing::HasSubstr;

class DebugTools : public test::Playthrough {
public:
    // The environment has to be set before the launch. Waiting for the cards keeps the console
    // from being opened in the middle of the deal.
    void LaunchInDev() {
        Options.Environment = "Dev";
        LaunchToGame();
        test::TableDriver(*this, Get<SolitaireLogic>(), Get<TableView>()).WaitForCards();
    }

    void OpenConsole() {
        PressKey(Qt::Key_F12);
        WaitFor("debugConsole");
    }

    // The option list is longer than the screen, so a control is scrolled into view before it is
    // tapped.
    void Use(std::string_view control) {
        ScrollTo(control);
        Tap(control);
    }

    // Return commits the typed text; the options are checked only after it.
    void Enter(const std::string& option, std::string_view text) {
        Use(option + "/value");
        Type(text);
        PressKey(Qt::Key_Return);
    }
};

TEST_F(DebugTools, DoNotExistInProd) {
    LaunchToGame();
    PressKey(Qt::Key_F12);
    // Gives a console that should not exist the time to appear, so that its absence means
    // something.
    Step(1s);
    EXPECT_FALSE(IsShown("debugConsole"));
    EXPECT_FALSE(IsShown("debugCorner"));
}

TEST_F(DebugTools, ThreeQuickTapsInTheCornerOpenTheOptionsTheLogAndTheSystemReport) {
    LaunchInDev();
    Screenshot("debug_corner");
    // Taps a second apart do not add up, and the pause after the last one keeps it from counting
    // towards the quick three below.
    for (int tap = 0; tap < 3; ++tap) {
        Tap("debugCorner");
        Step(1s);
    }
    EXPECT_FALSE(IsShown("debugConsole"));
    for (int tap = 0; tap < 3; ++tap)
        Tap("debugCorner");
    WaitFor("debugConsole");
    EXPECT_EQ(TextOf("Version/value"), app_info::Version() + "_1");
    Screenshot("debug_options");

    Tap("debugConsole/tab1");
    // The log tab is already open, so these entries also show that it takes in new lines while
    // visible. Qt's own messages come under the name Engine.
    qWarning("A warning while the log shows");
    pelk::LogManager::ForChannel("Test").Error(std::runtime_error("the cause"), "An error");
    pelk::LogManager::ForChannel("Test").Warning(std::runtime_error("offline"), "Fail login");
    Step(0.5s);
    EXPECT_TRUE(ShowsText("Engine | A warning while the log shows"));
    EXPECT_TRUE(ShowsText("the cause"));
    EXPECT_TRUE(ShowsText("Test | Fail login")) << "a warning keeps its message beside its exception";
    Screenshot("debug_log");

    Tap("debugConsole/tab2");
    Step(0.5s);
    EXPECT_TRUE(ShowsText("Desktop Phone"));
    Screenshot("debug_system");

    PressBack();
    WaitUntilGone("debugConsole");
}

TEST_F(DebugTools, IntegerOptionsWriteThroughAndRefuseWhatIsNoInteger) {
    LaunchInDev();
    OpenConsole();
    const auto& decks = Get<DeckDataManager>();
    Enter("Level", "7");
    EXPECT_EQ(decks.GetCurrentDeckLevel(DeckType::Levels), 7);
    Enter("Index", "2");
    // The arrow steps on from the value just typed, from 2 to 3.
    Use("Index/up");
    EXPECT_EQ(decks.GetCurrentDeckIndex(DeckType::Levels), 3);
    Enter("DeckId", "4");
    EXPECT_EQ(decks.GetCurrentDeckId(DeckType::Levels), 4);

    Enter("LastSuccessionWins", "12");
    // Too large for a 32-bit integer, so the entry is refused: the 12 stays in the record and
    // returns to the field.
    Enter("LastSuccessionWins", "99999999999");
    EXPECT_EQ(Get<GameUserData>().LastSuccessionWins, 12);
    // The one option sets the player level along with the run of wins.
    EXPECT_EQ(Get<DeskUserData>().PlayerLevel, 12);
    EXPECT_EQ(TextOf("LastSuccessionWins/value"), "12");
    // Compared with the manager's present level rather than the 7 typed above, so the check holds
    // even if later entries moved it.
    EXPECT_EQ(TextOf("Level/value"), std::to_string(decks.GetCurrentDeckLevel(DeckType::Levels)));
}

// The first panel is made ahead and stays hidden until the console opens; the next opening makes one of its own.
TEST_F(DebugTools, TheFinishIsOfferedAndTheGameWonOnRequest) {
    LaunchInDev();
    // Leaves time for the panel to be made, to show that making it neither displays it nor offers
    // the finish.
    Step(10s);
    EXPECT_FALSE(IsShown("debugConsole"));
    EXPECT_FALSE(IsShown("ShowAutoWinButton"));

    OpenConsole();
    Use("ShowAutoWinButton");
    WaitUntilGone("debugConsole");
    EXPECT_TRUE(IsShown("hud/finish"));

    OpenConsole();
    Use("WinGame");
    WaitFor("resultScreen");
}

TEST_F(DebugTools, TheAdOptionsReachThePolicyAndTheBannerStaysAwayMeanwhile) {
    LaunchInDev();
    // The banner has to be up first, or its absence under the console would prove nothing.
    WaitFor("houseBanner");
    OpenConsole();
    EXPECT_FALSE(IsShown("houseBanner"));

    // SwitchAds is a toggle and stands here twice, off and then on, so ads are enabled again for
    // the check after the loop.
    const std::pair<std::string, std::string> logged[] = {{"LoadInterstitial", "interstitial"},
                                                          {"LoadReward", "reward"},
                                                          {"CheatLoadReward", "cheat"},
                                                          {"SwitchAds", "Ads set to = False"},
                                                          {"SwitchAds", "Ads set to = True"}};
    for (const auto& [option, text] : logged) {
        // Such words may be in the log already, so only a rise in their count shows that the
        // option worked.
        const int before = Console.Count(text);
        Use(option);
        EXPECT_GT(Console.Count(text), before) << option;
    }
    EXPECT_TRUE(Get<AdvertisingController>().IsAdsEnabled());
    Screenshot("debug_options_end");

    Use("ApplovinDebug");
    WaitFor("mediationDebugger");
    Tap("mediationDebugger/close");
    WaitUntilGone("mediationDebugger");
    Tap("debugConsole/close");
    WaitFor("houseBanner");
}

TEST_F(DebugTools, TheSeasonOptionsNameTheirLeagueAndUncoverTheGame) {
    LaunchInDev();
    for (const auto& [option, league] :
         {std::pair{"SeasonEndInCurrentLeague", "intern"}, {"SeasonEndInAnotherLeague", "novice"}}) {
        OpenConsole();
        Use(option);
        WaitUntilGone("debugConsole");
        // Taking the code also clears it. The field is static, so a leftover could otherwise
        // satisfy the next pass or reach a later test.
        EXPECT_EQ(std::exchange(SandboxLeaderboardService::PreviousSeasonLeagueCode, std::nullopt), league);
    }
}

TEST_F(DebugTools, AReportGetsThroughAfterAnAnswerWithoutALinkAndIsAnnounced) {
    const std::string reportPath = "/projects/11/reports/items/add";
    test::LoopbackServer server;
    // The first answer succeeds but carries no link, which the form has to treat as a failure.
    server.On(reportPath, 200, R"({"id": 17})");
    server.On("/api/chat.postMessage", 200, R"({"ok": true})");
    // The addresses are set before the launch, so that reports and chat messages go to the local
    // server from the start.
    SetSetting("bugReports", "serverUrl", server.Url());
    SetSetting("bugReports", "chatUrl", server.Url());
    SetSetting("bugReports", "chatToken", "token");
    LaunchInDev();
    OpenConsole();
    Use("SendReport");
    WaitFor("bugReport");
    Screenshot("bug_report");

    Tap("description");
    Type("The king is upside down");
    Tap("submit");
    WaitFor("bugReport/error");
    Screenshot("bug_report_failed");

    // Replaces the earlier answer. The second submit follows without retyping, so the form must
    // have kept the description.
    server.On(reportPath, 200, R"({"url": "report-17"})");
    Tap("submit");
    WaitUntilGone("bugReport");
    StepFrames(2);
    // Request 0 is the failed attempt and request 1 the retry, which carries both the description
    // and the game's log.
    EXPECT_THAT(server.Requests(reportPath).at(1).Body,
                testing::AllOf(HasSubstr("The king is upside down"), HasSubstr("Game Initialized")));
    EXPECT_THAT(server.Requests("/api/chat.postMessage").at(0).Body, HasSubstr("report-17"));
    // One message in all: the attempt without a link announced nothing.
    EXPECT_EQ(Console.Count(": Message sent."), 1);
}

} // namespace
} // namespace tavrin::cindra
