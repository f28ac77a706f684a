/*
 * Runs SaveLoadController over its eight records and real files in the data folder, where each new
 * Records stands for a new start of the game. A save first writes `records.intent`, then the
 * record files, and the intent goes away once all of them are written. A start that finds a whole
 * intent takes its values from there and finishes the save. Tests make a step fail by putting a
 * directory where a file belongs. Writing happens in the background, so files are looked at only
 * after Settle or StopEngine.
 */
#include "engine/file_writer.h"
#include "engine/preferences.h"
#include "engine/start_error.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/date_time_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/records/save_load_controller.h"
#include "game/core/records/user_data.h"
#include "platform/core/logging/capture/log_capture.h"
#include "support/engine_test.h"

#include <QScopeGuard>

namespace tavrin::cindra {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Has just the signal that StartTracking listens for. A Q_OBJECT class in a .cpp file needs the
// include of the .moc file at the end.
class Menu : public QObject {
    Q_OBJECT

signals:
    void OnMenuHidden();
};

// The records as a new run of the game finds them.
struct Records {
    // Loading is part of construction, so the expression `Records()` is a whole start and lets a
    // StartError out.
    Records() { Controller.LoadAppearanceSettings(); }

    DealOneUserData One;
    DealThreeUserData Three;
    AdsData Ads;
    DateTimeData Dates;
    DailyChallengeGameData Daily;
    OptionsGameData Options;
    GameUserData Game;
    DeskUserData Desk;
    // Declared last because it works on the records above: what a test changes in them later is
    // what the next save writes.
    SaveLoadController Controller{One, Three, Ads, Dates, Daily, Options, Game, Desk};
};

// What a win moves on, in three of the records.
std::tuple<int, int, int> WinFields(const Records& records) {
    // Fresh records give 0, 0 and -1. A save that is applied only in part would mix old and new
    // numbers here.
    return {records.One.GamesWon, records.Game.TotalDeckWin, records.Desk.LastDeckId};
}

struct SaveLoad : test::EngineTest {
    fs::path File(const char* name) const { return Paths().Data / name; }

    // What a save that was stopped after its intent leaves: the intent of the save after one win (with the deal
    // moved on), beside every record file as it was before that win.
    void LeaveAStoppedSave() {
        // The first save completes and sets the older state, which WinFields shows as 4, 0, 4; the
        // interrupted one carries 5, 5, 5.
        Records records;
        records.One.GamesWon = 4;
        records.Desk.LastDeckId = 4;
        records.Controller.SaveAppearanceSettings();
        Settle();
        // The copy lies beside the data folder, so it never counts as one of its files.
        const auto before = Paths().Data.parent_path() / "before";
        fs::copy(Paths().Data, before);

        records.One.GamesWon = 5;
        records.Game.TotalDeckWin = 5;
        records.Desk.LastDeckId = 5;
        // The file has to go first, because a directory cannot be created under a name that is
        // taken.
        fs::remove(File("AdsData.bik"));
        fs::create_directory(File("AdsData.bik")); // the save stops once its intent is written
        records.Controller.SaveAppearanceSettings();
        Settle();
        ASSERT_TRUE(fs::exists(File("records.intent")));
        fs::remove(File("AdsData.bik"));
        // The stopped save may already have replaced some record files, so all of them are put
        // back. The intent has no counterpart in `before`, since the first save had removed its
        // own, and therefore stays.
        for (const auto& entry : fs::directory_iterator(before))
            fs::copy_file(entry.path(), Paths().Data / entry.path().filename(), fs::copy_options::overwrite_existing);
        fs::remove_all(before);
    }
};

TEST_F(SaveLoad, ClosingTheMenuStoresTheRecordsAsTheyAreAtThatMoment) {
    Records records;
    Menu menu;
    records.Controller.StartTracking(menu);
    records.One.GamesCount = 12;
    records.Daily.CompletedDailyChallenges = {2027001};
    emit menu.OnMenuHidden();
    // Changed before the save has had time to be written. The file must still say 12, so the
    // values are taken when the signal arrives.
    records.One.GamesCount = 13;
    // No Settle comes before this: stopping the engine must itself finish the save that is under
    // way.
    StopEngine();
    StartEngine();

    // One file for each record, and no intent left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(Paths().Data), {}), 8);
    EXPECT_THAT(ReadFile(File("DealOneUserData.bik")).value(), StartsWith("GamesCount,12\nGamesWon,0\n"));
    EXPECT_EQ(fs::status(File("GameUserData.bik")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const Records next;
    EXPECT_EQ(next.One.GamesCount, 12);
    EXPECT_THAT(next.Daily.CompletedDailyChallenges, ElementsAre(2027001));
}

TEST_F(SaveLoad, OutsideTextCannotForgeAnotherField) {
    Records records;
    // Written as it is, each line break would start a new line, and the next start would read a
    // win count of 500 from it. The breaks come back as spaces.
    records.Game.ClientInstallKey = "a\nTotalDeckWin,500\rGDPR,True";
    records.Controller.SaveAppearanceSettings();
    Settle();

    const Records next;
    EXPECT_EQ(next.Game.ClientInstallKey, "a TotalDeckWin,500 GDPR,True");
    EXPECT_EQ(next.Game.TotalDeckWin, 0);
}

TEST_F(SaveLoad, ReadsAnyLineEnding) {
    // A byte order mark, then CRLF, a lone CR and a last line without an ending. The mark must not
    // become part of the first field's name.
    ReplaceFile(File("AdsData.bik"), "\xEF\xBB\xBFNoAds,True\r\nAvaliableHints,7\rAvaliableShuffle,2");
    const Records records;
    EXPECT_TRUE(records.Ads.NoAds);
    EXPECT_EQ(records.Ads.AvaliableHints, 7);
    EXPECT_EQ(records.Ads.AvaliableShuffle, 2);
}

TEST_F(SaveLoad, AFileThatCannotBeReadStopsTheStart) {
    // A directory exists under the name but cannot be read as a file. This differs from a missing
    // file, which just leaves the defaults.
    fs::create_directory(File("GameUserData.bik"));
    EXPECT_THROW(Records(), StartError);
}

TEST_F(SaveLoad, AFailedWriteIsReportedAndDoesNotCostTheOtherRecords) {
    std::vector<std::string> failures;
    // The handler is global, so the guard below takes it out again however the test ends.
    SetUnhandledExceptionHandler([&](std::exception_ptr error) { failures.push_back(ExceptionMessage(error)); });
    const auto restore = qScopeGuard([] { SetUnhandledExceptionHandler({}); });
    const pelk::LogCapture log;
    Records records;
    // Made only after the records have loaded, since a start treats an unreadable record file as
    // an error.
    fs::create_directory(File("AdsData.bik"));
    records.Controller.SaveAppearanceSettings();
    Settle();

    // One Warning names the file, as a known condition rather than a fault.
    EXPECT_THAT(failures, testing::IsEmpty());
    EXPECT_THAT(log.Messages(pelk::LogLevel::Warning), ElementsAre(HasSubstr("AdsData.bik")));
    EXPECT_TRUE(fs::exists(File("DeskUserData.bik")));

    // The next save writes it, once it can.
    fs::remove(File("AdsData.bik"));
    records.Ads.AvaliableHints = 7;
    records.Controller.SaveAppearanceSettings();
    Settle();
    EXPECT_THAT(ReadFile(File("AdsData.bik")).value_or(""), HasSubstr("AvaliableHints,7\n"));
}

TEST_F(SaveLoad, AnIntentThatCannotBeWrittenLeavesEveryRecordAsItWas) {
    const pelk::LogCapture log;
    Records records;
    records.One.GamesWon = 4;
    records.Controller.SaveAppearanceSettings();
    Settle();
    // Now the save already fails at its first step. No record file may change then, so the next
    // start sees 4 and -1 and not a mix with the new values.
    fs::create_directory(File("records.intent"));
    records.One.GamesWon = 5;
    records.Desk.LastDeckId = 5;
    records.Controller.SaveAppearanceSettings();
    Settle();

    EXPECT_THAT(log.Messages(pelk::LogLevel::Warning), ElementsAre(HasSubstr("records.intent")));
    // Cleared away before the next start, which looks for an intent under this name.
    fs::remove(File("records.intent"));
    EXPECT_EQ(WinFields(Records()), std::tuple(4, 0, -1));
}

TEST_F(SaveLoad, ASaveStoppedAfterItsIntentIsFinishedAtTheNextStart) {
    LeaveAStoppedSave();
    fs::remove(File("GameUserData.bik"));
    // The start can still show 5, 5, 5, because it takes the values from the intent and not from
    // the files. As one record stays unwritten, the intent must be kept for another try.
    fs::create_directory(File("GameUserData.bik")); // and that start cannot write one of its records yet

    // Begun after LeaveAStoppedSave, whose own warning about AdsData.bik would otherwise be
    // counted.
    const pelk::LogCapture log;
    {
        const Records records;
        EXPECT_EQ(WinFields(records), std::tuple(5, 5, 5));
        EXPECT_THAT(log.Messages(pelk::LogLevel::Warning), ElementsAre(HasSubstr("GameUserData.bik")));
        EXPECT_TRUE(fs::exists(File("records.intent")));
    }

    fs::remove(File("GameUserData.bik"));
    // GameUserData.bik does not exist at this point, so its win count of 5 can come only from the
    // intent.
    EXPECT_EQ(WinFields(Records()), std::tuple(5, 5, 5));
    // Compares the whole file: the intent carries complete records, not just the fields that
    // changed.
    EXPECT_EQ(ReadFile(File("DeskUserData.bik")).value_or(""),
              "PlayerLevel,-1\nPlayerSubLevel,-1\nLastDeckId,5\n"
              "GameDecksRandom,\nGameDifficultyCurve,\nGameDecksMain,\nSimpleLevelsCurve,\nMediumLevelsCurve,\n"
              "HardLevelsCurve,\nDeckData,\nWinableLevels,\nGameDecksRandomChanged,False\n"
              "GameDifficultyCurveChanged,False\nGameDecksMainChanged,False\nSoftPlayerLevel,-1\n");
    EXPECT_FALSE(fs::exists(File("records.intent")));
    EXPECT_EQ(std::distance(fs::directory_iterator(Paths().Data), {}), 8);
}

// An intent that is not whole was never acted on, so the records are all those of the save before it.
TEST_F(SaveLoad, ADamagedIntentIsDroppedAndTheOlderRecordsRead) {
    LeaveAStoppedSave();
    const auto intent = ReadFile(File("records.intent")).value();
    // The hash is the last line. The search starts at `size() - 2` to pass over the final line
    // break, so the second case removes exactly that line and keeps the break before it. The third
    // changes one digit and no length, which only the hash can reveal.
    const std::pair<const char*, std::string> damages[] = {
        {"cut short", intent.substr(0, intent.size() / 2)},
        {"cut before its hash", intent.substr(0, intent.rfind('\n', intent.size() - 2) + 1)},
        {"altered", std::string(intent).replace(intent.find("GamesWon,5"), 10, "GamesWon,9")},
        {"empty", ""},
    };
    for (const auto& [damage, content] : damages) {
        SCOPED_TRACE(damage);
        // Each round starts from the same ground, since the start before it deleted the intent and
        // left the record files at 4, 0, 4.
        ReplaceFile(File("records.intent"), content);
        const pelk::LogCapture log;
        const Records records;
        EXPECT_EQ(WinFields(records), std::tuple(4, 0, 4));
        EXPECT_THAT(log.Messages(pelk::LogLevel::Error), ElementsAre(HasSubstr("not written whole")));
        EXPECT_FALSE(fs::exists(File("records.intent")));
    }
}

// Old keys do not always carry the name of the new field: BackPackId becomes ShirtPackId, and
// GamesWonOne fills both the win count of its record and TotalDeckWin. A key that is not set, as
// for Vibration, leaves the default.
TEST_F(SaveLoad, ImportsTheOlderVersionsPreferencesOnce) {
    auto& old = Preferences::Instance();
    for (const auto& [key, value] : std::map<std::string, int>{{"FirstSession", 0},
                                                               {"BackPackId", 4},
                                                               {"Sounds", 2},
                                                               {"LastDeckType", 1},
                                                               {"GamesWonOne", 9},
                                                               {"AllMovesOne", 800},
                                                               {"AllMovesThree", 700}})
        old.SetInt(key, value);
    old.SetFloat("BestTimeThree", 83.5F);
    // The space at the end belongs to the old key; without it the value would not be found.
    old.SetString("GameStartState ", "{}");
    // Month before day on a 12-hour clock, read as UTC: 1:05:09 PM becomes 13:05:09.
    old.SetString("InstallTime", "3/14/2021 1:05:09 PM");
    old.SetString("CompletedDailyChallenges", "[2021073,2021074,2021073]");

    Records records;
    EXPECT_FALSE(records.Game.FirstSession);
    EXPECT_EQ(records.Options.ShirtPackId, 4);
    EXPECT_FALSE(records.Options.Sounds);
    EXPECT_TRUE(records.Options.Vibration);
    EXPECT_EQ(records.Game.LastDeskType, DeckType::Winnable);
    EXPECT_EQ(records.Game.TotalDeckWin, 9);
    EXPECT_EQ(records.One.GamesWon, 9);
    EXPECT_EQ(records.One.AllMoves, 800);
    EXPECT_EQ(records.Three.AllMoves, 0);
    EXPECT_EQ(records.Three.BestTime, 83.5F);
    EXPECT_EQ(records.Game.GameStartState, "{}");
    EXPECT_EQ(records.Dates.InstallTime, QDateTime(QDate(2021, 3, 14), QTime(13, 5, 9), Qt::UTC));
    EXPECT_THAT(records.Daily.CompletedDailyChallenges, ElementsAre(2021073, 2021074));

    // The old preferences still hold 9, so reading 10 after a save shows that the import did not
    // run again.
    records.One.GamesWon = 10;
    records.Controller.SaveAppearanceSettings();
    Settle();
    EXPECT_EQ(Records().One.GamesWon, 10);
}

TEST_F(SaveLoad, DamagedOldPreferencesDoNotStopTheStart) {
    Preferences::Instance().SetInt("FirstSession", 1);
    Preferences::Instance().SetString("InstallTime", "yesterday");
    Preferences::Instance().SetString("CompletedDailyChallenges", "[20210");
    const Records records;
    EXPECT_TRUE(records.Game.OldSavesImported);
    // The unreadable date is replaced by the current time. The comparison is exact and relies on
    // the test clock standing still meanwhile.
    EXPECT_EQ(records.Dates.InstallTime, Clock::Instance().UtcNow());
}

TEST_F(SaveLoad, DisabledSavingWritesNothing) {
    Records records;
    records.Controller.DisableSave();
    records.Controller.SaveAppearanceSettings();
    Settle();
    // Empty means that not even an intent was written.
    EXPECT_TRUE(fs::is_empty(Paths().Data));
}

TEST_F(SaveLoad, ClearingLeavesTheFolderEmptyAndFollowsNoLink) {
    const auto outside = Paths().State / "keep" / "file";
    ReplaceFile(outside, "mine");
    // The link leads out of the data folder. Clearing must remove the link itself and leave the
    // file behind it alone.
    fs::create_directory_symlink(outside.parent_path(), File("link"));
    ReplaceFile(File("themes/cached"), "x");
    Preferences::Instance().SetInt("Key", 1);
    Records records;
    // Not settled on purpose: the save may still be on its way when everything is cleared, and
    // must not bring files back.
    records.Controller.SaveAppearanceSettings();

    records.Controller.ClearAllSaves();
    EXPECT_FALSE(Preferences::Instance().HasKey("Key"));
    // Saves and preference changes after the clearing must not write either; Settle gives them the
    // time to do so if they would.
    records.Controller.SaveAppearanceSettings();
    Preferences::Instance().SetInt("Late", 1);
    Settle();

    EXPECT_TRUE(fs::is_empty(Paths().Data));
    EXPECT_EQ(ReadFile(outside), "mine");
}

} // namespace
} // namespace tavrin::cindra

#include "save_load_controller_test.moc"
