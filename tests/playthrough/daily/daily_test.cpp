/*
 * Drives the daily challenge through the running game: a test lays down saved records, launches,
 * works the calendar, table and result screen by their element names, and compares what shows with
 * the live controller and record. Records and clock have to be in place before OpenTable launches
 * the game. Days are stored as the year times 1000 plus the day of the year, while a year's deals
 * are counted from zero. Some tests close the game and open it again on the same folder, so that
 * only what was saved can carry over.
 */
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/table/driver/table_driver.h"
#include "game/core/table/solitaire_logic.h"
#include "game/core/views/table_view.h"
#include "game/features/daily/daily_challenge_controller.h"
#include "game/features/hud/solitaire_ui_controller.h"
#include "playthrough/support/playthrough.h"

#include <filesystem>
#include <fstream>

namespace tavrin::cindra {
namespace {

using testing::ElementsAre;

// January and February 2027 have 31 + 28 = 59 days, so March 5 is day 64 of the year.
constexpr int March5 = 2027064;
// Tests that leave the clock alone run on this day: the calendar selects it at first and refuses
// the days after it.
constexpr int March15 = 2027074;

class DailyChallenges : public test::Playthrough {
protected:
    DailyChallenges() {
        test::WriteDealFiles(Paths(), test::ReversedDeal());
        // Appending keeps whatever the file already holds; WriteRecord, by contrast, replaces its
        // file.
        std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << "GDPR,True\n";
    }

    // The record is written whole, so `lines` has to bring any other field, each ended by a
    // newline. DailyChallengeShown keeps the dailyInfo introduction from covering the calendar. A
    // run includes both its ends, and one that ends before it begins, such as {0, -1}, adds no
    // day.
    void WriteRecord(const std::string& lines, std::initializer_list<std::pair<int, int>> wonRuns = {}) {
        std::ofstream file(Paths().Data / "DailyChallengeGameData.bik");
        file << "DailyChallengeShown,True\n" << lines << "CompletedDailyChallenges,";
        for (const auto& [first, last] : wonRuns)
            for (int day = first; day <= last; ++day)
                file << ',' << day;
    }

    void OpenTable() {
        LaunchToGame();
        Step(1s);
        WaitUntilGone("streakBar");
        Player().WaitForCards();
    }

    void ChooseInGameMenu(const std::string& button) {
        Tap("hud/play");
        WaitFor("gameMenu");
        Tap("gameMenu/" + button);
    }

    void OpenCalendar() {
        ChooseInGameMenu("dailyChallenge");
        WaitFor("calendar");
    }

    // Fits only a day that is dealt at once. A day already won asks for confirmation first, so its
    // test taps calendar/play itself.
    void Play() {
        Tap("calendar/play");
        WaitUntilGone("calendar");
        Player().WaitForCards();
    }

    void Win() {
        Player().WinQuickly();
        WaitFor("resultScreen", 90s);
        Step(4s);
    }

    // `element` counts from zero, one less than the day of the year: March 15 is day 74 and has
    // element 73.
    bool IsDealt(std::size_t element) {
        return Get<SolitaireLogic>().GameState() == hint::GameState(DecksData::ReadYear(2027).Decks.at(element), 1);
    }

    // The cells begin with blanks for the weekdays before the 1st, so the month is counted back
    // from the end. March 2027 has 32 cells for 31 days, which puts day 15 at 32 - 31 + 15 - 1 =
    // 15, after one blank. The answer concerns the month that the calendar shows at the moment.
    CellState StateOf(int day) {
        const auto& cells = Daily().Calendar()->Cells();
        return cells.at(cells.size() - Daily().GetActualMonthChallengesCount() + day - 1)->ActualState();
    }

    test::TableDriver Player() { return {*this, Get<SolitaireLogic>(), Get<TableView>()}; }
    DailyChallengeController& Daily() { return Get<DailyChallengeController>(); }
    DailyChallengeGameData& Record() { return Get<DailyChallengeGameData>(); }
};

TEST_F(DailyChallenges, WinningTodayMarksItForGood) {
    OpenTable();
    OpenCalendar();
    WaitFor("dailyInfo");
    Screenshot("daily-info");
    Tap("dailyInfo/ok");
    WaitUntilGone("dailyInfo");
    EXPECT_EQ(TextOf("calendar/progress"), "0/31");
    EXPECT_EQ(Daily().Calendar()->Cells().size(), 32) << "the month begins on a Monday";
    // Days still to come are shown but cannot be selected, so after all these taps the 15th is
    // still the active one.
    for (int day = 16; day <= 31; ++day)
        TapAt(PointOf(*Find("calendar/day" + std::to_string(day))));
    EXPECT_EQ(StateOf(15), CellState::Active);
    EXPECT_EQ(StateOf(16), CellState::Inactive);
    EXPECT_FALSE(IsShown("calendar/nextMonth"));

    Play();
    EXPECT_TRUE(IsDealt(73));
    EXPECT_EQ(TextOf("watermark/date"), "March 15");
    EXPECT_FALSE(Get<SolitaireUiController>().IsSettingsOpen);
    Screenshot("daily-table");
    Win();

    Tap("resultScreen/dailyChallenge");
    WaitFor("calendar");
    EXPECT_EQ(StateOf(15), CellState::Completed);
    // No later day is open yet, so the selection falls back to the 14th. After a win on March 5 it
    // moves forward instead.
    EXPECT_EQ(StateOf(14), CellState::Active);
    EXPECT_EQ(Record().LastCompletedChallenge, -1);
    Tap("calendar/close");
    WaitFor("resultScreen");
    Close();

    // A fresh launch shows what was saved: the win and the crown are kept, the introduction stays
    // away, and the table no longer holds a challenge.
    OpenTable();
    EXPECT_FALSE(IsShown("watermark"));
    OpenCalendar();
    EXPECT_FALSE(IsShown("dailyInfo"));
    EXPECT_EQ(TextOf("calendar/progress"), "1/31");
    EXPECT_TRUE(IsShown("calendar/day15/crown"));
    Screenshot("daily-calendar");

    Tap("calendar/explain");
    WaitFor("dailyInfo");
    Tap("dailyInfo/ok");
    WaitUntilGone("dailyInfo");
}

TEST_F(DailyChallenges, BrowsingDuringAChallengeChangesNeitherItsDealNorItsCredit) {
    WriteRecord("");
    OpenTable();
    OpenCalendar();
    Tap("calendar/day5");
    // Today is the state of the current day once another day has taken the selection; while
    // selected it is Active.
    EXPECT_EQ(StateOf(15), CellState::Today);
    Play();
    // The mission index counts from one, so March 5 is 64 here but element 63 in the year's deals.
    EXPECT_EQ(Record().DailyChallengeMissionIndex, 64);
    Player().TapStock();
    EXPECT_TRUE(Find("hud/shuffle")->isEnabled());

    OpenCalendar();
    Tap("calendar/previousMonth");
    EXPECT_EQ(TextOf("calendar/month"), "February");
    // Turning to February must not replace the deal in play, which is still that of March 5.
    EXPECT_EQ(Daily().GetActualDailyChallengeDeck(), DecksData::ReadYear(2027).Decks.at(63));
    Close();

    OpenTable();
    EXPECT_EQ(TextOf("watermark/date"), "March 5");
    OpenCalendar();
    // The calendar is left on another month again before the win, so credit given by the visible
    // month would go to the wrong day.
    Tap("calendar/previousMonth");
    PressBack();
    WaitUntilGone("calendar");
    Win();
    EXPECT_THAT(Record().CompletedDailyChallenges, ElementsAre(March5));
    // The next day without a win is selected, and the result screen's calendar then deals it:
    // March 6, element 64.
    EXPECT_EQ(Daily().GetActualDailyChallengeDate(), QDate(2027, 3, 6));

    Tap("resultScreen/dailyChallenge");
    WaitFor("calendar");
    Play();
    EXPECT_TRUE(IsDealt(64));
    EXPECT_FALSE(IsShown("resultScreen"));
}

TEST_F(DailyChallenges, AWonDayIsReplayedOnRequestAndAFailedOneStaysSelected) {
    WriteRecord("", {{March5, March5}});
    OpenTable();
    OpenCalendar();
    Play();
    // A new game from the menu abandons the challenge. The table turns ordinary, but March 15
    // stays selected for another try.
    ChooseInGameMenu("newGame");
    Player().WaitForCards();
    EXPECT_FALSE(IsShown("watermark"));
    EXPECT_EQ(Record().ActualDailyChallengeIndex, March15);

    OpenCalendar();
    EXPECT_EQ(StateOf(15), CellState::Active);
    Tap("calendar/day5");
    // A won day keeps its crown under the highlight, and the day that loses the highlight has none to show.
    EXPECT_EQ(StateOf(5), CellState::Active);
    EXPECT_TRUE(IsShown("calendar/day5/crown"));
    EXPECT_FALSE(IsShown("calendar/day15/crown"));
    Tap("calendar/play");
    WaitFor("confirmReplay");
    Screenshot("daily-replay");
    // The second button declines: nothing is dealt, the calendar stays open, and the same day can
    // be asked for again.
    Tap("confirmReplay/second");
    WaitUntilGone("confirmReplay");
    EXPECT_FALSE(Record().DailyChallengeActive);

    Tap("calendar/play");
    WaitFor("confirmReplay");
    Tap("confirmReplay/first");
    Player().WaitForCards();
    EXPECT_TRUE(Daily().Repeat());
    Win();
    // Winning a day again must not list it twice.
    EXPECT_THAT(Record().CompletedDailyChallenges, ElementsAre(March5));
    EXPECT_EQ(Record().LastCompletedChallenge, 0);
}

TEST_F(DailyChallenges, TheTrophyListShowsTheCrownsAndLeadsToAMonth) {
    // March has 9 days won, February 27 of 28, January all, December 20 and November 10.
    WriteRecord("", {{2027060, 2027068}, {2027001, 2027058}, {2026335, 2026354}, {2026305, 2026314}});
    OpenTable();
    OpenCalendar();
    Tap("calendar/previousMonth");
    // February 28 is the one day missing there, so this win completes the month and earns the
    // crown that the list presents as new.
    Tap("calendar/day28");
    Play();
    Win();
    Tap("resultScreen/dailyChallenge");
    WaitFor("calendar");

    using enum CrownAnimator::Trigger;
    // Nine wins give no crown, ten bronze, twenty silver and a full month gold. CrownOn is
    // expected only when the list first opens after the win; from then on the same crown is simply
    // shown. December has to come last, because the checks after the loop start from it.
    for (const auto& [month, text, crown, newest] : {std::tuple{"month2027003", "9/31", "none", CrownOn},
                                                     {"month2026011", "10/30", "bronze", CrownShown},
                                                     {"month2027002", "28/28", "gold", CrownShown},
                                                     {"month2026012", "20/31", "silver", CrownShown}}) {
        Tap("calendar/trophies");
        WaitFor("trophyList");
        const auto& crowns = Daily().MonthChallengeCrowns();
        EXPECT_EQ(crowns[0]->LastTrigger(), CrownShown);
        EXPECT_EQ(crowns[1]->LastTrigger(), newest);
        EXPECT_EQ(crowns[2]->LastTrigger(), CrownOff);
        EXPECT_EQ(TextOf("trophyList/yearSeparator"), "2026");
        // The list reaches back twelve months, from March 2027 to April 2026.
        EXPECT_TRUE(IsShown("trophyList/month2026004"));
        EXPECT_FALSE(IsShown("trophyList/month2026003"));
        Screenshot("daily-trophies");

        ScrollTo(month);
        Tap(month);
        WaitUntilGone("trophyList");
        Step(1s);
        EXPECT_EQ(TextOf("calendar/progress"), text);
        EXPECT_EQ(Daily().MonthCrownName(), crown);
        Screenshot(std::string("daily-calendar-") + crown);
    }
    EXPECT_EQ(TextOf("calendar/year"), "2026");
    // December 1 to 20 are won, so the first open day is offered.
    EXPECT_EQ(TextOf("calendar/play"), "Play December 21");
    Tap("calendar/nextMonth");
    EXPECT_EQ(TextOf("calendar/month"), "January");
    for (const auto& [by, month] : {std::pair{120, "December"}, {-120, "January"}}) {
        // The cell is looked up again for each swipe, because the month on the screen has changed.
        // Dragging right goes back a month, dragging left goes forward.
        QQuickItem& day = *Find("calendar/day10");
        Drag(day, PointOf(day) + QPoint(by, 0));
        EXPECT_EQ(TextOf("calendar/month"), month) << "after a swipe by " << by;
    }
    // January 2027 begins on a Friday, so five blanks and 31 days make 36 cells, one more than
    // five weeks hold.
    Step(1s);
    Screenshot("daily-calendar-six-weeks");
}

TEST_F(DailyChallenges, ANewMonthIsOfferedFromItsFirstStart) {
    // December was the month on the screen, never played in, played to its end, or played daily but for one day; or
    // January was, at a day of its own.
    for (const auto& [record, won, card] :
         {std::tuple{"ActualMonthChallengeIndex,2026012\n", std::pair{0, -1}, "Jan,10"},
          {"ActualMonthChallengeIndex,2026012\nActualDailyChallengeIndex,2026335\n", std::pair{2026335, 2026365},
           "Jan,10"},
          {"ActualMonthChallengeIndex,2026012\nActualDailyChallengeIndex,2026339\n", std::pair{2026340, 2026365},
           "Jan,10"},
          {"ActualMonthChallengeIndex,2027001\nActualDailyChallengeIndex,2027003\n", std::pair{0, -1}, "Jan,03"}}) {
        SCOPED_TRACE(record);
        // A new player each time, whom no streak or rating request holds up.
        for (const auto& file : std::filesystem::directory_iterator(Paths().Data))
            if (file.path().extension() == ".bik")
                std::filesystem::remove(file.path());
        std::ofstream(Paths().Data / "GameUserData.bik") << "GDPR,True\n";
        WriteRecord(record, {won});
        Clock::Instance().SetDate(QDateTime(QDate(2027, 1, 10), QTime(12, 0), Qt::UTC));
        OpenTable();
        Win();
        // The card offers the current day, January 10, unless the record already has a day
        // selected in January, as the last case has with the 3rd.
        EXPECT_EQ(TextOf("resultScreen/dailyChallenge/date"), card);
        Tap("resultScreen/dailyChallenge");
        WaitFor("calendar");
        EXPECT_EQ(TextOf("calendar/month"), "January");
        Close();
        // Close ended the engine, and the next pass needs a running one to launch in.
        StartEngine();
    }
}

TEST_F(DailyChallenges, PlayGoesOnWhenNoMonthIsOnOffer) {
    // The saved game claims to be in the middle of the March 15 challenge, while the clock stands
    // years past the months on offer.
    WriteRecord("DailyChallengeActive,True\nActualDailyChallengeIndex,2027074\n");
    std::ofstream(Paths().Data / "GameUserData.bik", std::ios::app) << "LastDeskType,DailyChallenge\n";
    Clock::Instance().SetDate(QDateTime(QDate(2040, 6, 1), QTime(12, 0), Qt::UTC));
    OpenTable();
    // The missing month is logged once, not at every attempt to use it.
    EXPECT_EQ(Console.Count("ActualDailyChallengesPack is null!"), 1);
    Tap("hud/play");
    WaitFor("gameMenu");
    EXPECT_FALSE(IsShown("gameMenu/dailyChallenge"));
    Tap("gameMenu/resume");
    WaitUntilGone("gameMenu");
    Win();
    EXPECT_FALSE(IsShown("resultScreen/dailyChallenge"));
    // The win counts for no day, although the record still named March 15 as active.
    EXPECT_THAT(Record().CompletedDailyChallenges, testing::IsEmpty());
}

} // namespace
} // namespace tavrin::cindra
