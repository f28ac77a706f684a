/*
 * Pins the text form of the records, where a line is a field name, a comma and a value. Save
 * writes the fields in a fixed order, and Load takes such lines in any order and passes over what
 * it cannot use. The tests on reading go through Reloaded, so a refused line shows up as the value
 * the record writes in its place.
 */
#include "game/core/records/ads_data.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/date_time_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/records/user_data.h"
#include "support/engine_test.h"

namespace tavrin::cindra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Lines = std::vector<std::string>;
using RecordFormat = test::EngineTest;

// Starts from a fresh record, so fields that `lines` leaves out come back with their defaults. As
// a template it gives one function pointer type for all records, which the case tables need.
template <class Record>
Lines Reloaded(const Lines& lines) {
    Record record;
    record.Load(lines);
    return record.Save();
}

TEST_F(RecordFormat, FreshRecordsWriteTheirStoredFieldsInOrder) {
    EXPECT_THAT(AdsData().Save(),
                ElementsAre("AvaliableHints,0", "AvaliableShuffle,0", "FocusFromAds,False", "IsFreeHints,True",
                            "IsFreeShuffle,True", "CanShowBanner,True", "NoAds,False"));
    EXPECT_THAT(DateTimeData().Save(),
                ElementsAre("InstallTime,639407088000000000", "LastReportTime,639407088000000000",
                            "LastChangedDay,639405360000000000"));
    // The count and the last line together catch a field that is added, dropped or appended after
    // the old end.
    EXPECT_EQ(GameUserData().Save().size(), 44U);
    EXPECT_EQ(GameUserData().Save().back(), "ClientInstallKey,");
    EXPECT_EQ(DeskUserData().Save().back(), "SoftPlayerLevel,-1");
    EXPECT_EQ(DailyChallengeGameData().Save().back(), "CompletedDailyChallenges,");
}

TEST_F(RecordFormat, ValuesAreReadLenientlyAndWrittenInOneForm) {
    // Names match by exact case, while booleans and enum names do not mind case. An unreadable
    // value leaves what was there: of `1`, ` -7 ` and `x` the -7 stays, and 2147483648, one above
    // the int range, leaves 0. A time is different, as `soon` gives 0. A value ends at the next
    // comma, which cuts the DeckData address, but GameState keeps its commas. 9007199254740993 is
    // 2^53 + 1, which a double cannot hold, so it shows that the number is read as an integer.
    const struct {
        Lines (*Reload)(const Lines&);
        Lines Read;
        std::string Written;
    } cases[]{
        {Reloaded<OptionsGameData>, {"Sounds,fAlSe"}, "Sounds,False"},
        {Reloaded<OptionsGameData>, {"Sounds,0"}, "Sounds,True"},
        {Reloaded<OptionsGameData>, {"sounds,False", "Sounds", "Unknown,1"}, "Sounds,True"},
        {Reloaded<AdsData>, {"AvaliableHints,3,9"}, "AvaliableHints,3"},
        {Reloaded<AdsData>, {"AvaliableHints,1", "AvaliableHints, -7 ", "AvaliableHints,x"}, "AvaliableHints,-7"},
        {Reloaded<AdsData>, {"AvaliableHints,2147483648"}, "AvaliableHints,0"},
        {Reloaded<DealOneUserData>, {"BestTime,83.5"}, "BestTime,83.5"},
        {Reloaded<DealOneUserData>, {"BestTime,60.0"}, "BestTime,60"},
        {Reloaded<DealOneUserData>, {"AllTime,123456789"}, "AllTime,1.234568E+08"},
        {Reloaded<DealOneUserData>, {"AllTime,1E-05"}, "AllTime,1E-05"},
        {Reloaded<GameUserData>, {"LastDeskType,winnable"}, "LastDeskType,Winnable"},
        {Reloaded<GameUserData>, {"CurrentCurve,2", "CurrentCurve,Steep"}, "CurrentCurve,Hard"},
        {Reloaded<GameUserData>, {"UpdateType,9"}, "UpdateType,9"},
        {Reloaded<GameUserData>, {"LastMove,x", "TokenExpire,9007199254740993"}, "TokenExpire,9007199254740993"},
        {Reloaded<GameUserData>, {R"(GameState,{"a":1,"b":2})"}, R"(GameState,{"a":1,"b":2})"},
        {Reloaded<DeskUserData>, {"DeckData,http://host/a,b"}, "DeckData,http://host/a"},
        {Reloaded<DateTimeData>, {"InstallTime,637000000001230000"}, "InstallTime,637000000001230000"},
        {Reloaded<DateTimeData>, {"InstallTime,soon"}, "InstallTime,0"},
        {Reloaded<DateTimeData>, {"InstallTime,9000000000000000000"}, "InstallTime,0"},
    };
    for (const auto& [reload, read, written] : cases)
        EXPECT_THAT(reload(read), Contains(written)) << read.front();
}

TEST_F(RecordFormat, WonDaysAreFoundWhereverTheirLineStandsAndCountOnce) {
    // The list starts with an empty item, hence the two commas. Items that are no number are
    // skipped, repeats are dropped in order of first sight, and a second line adds to the first:
    // 2027001, 2027002 and then 2027002, 2027005, 2027001 give three days.
    const std::pair<Lines, std::string> cases[]{
        {{"CompletedDailyChallenges,,2027001,x,2027003", "DailyChallengeActive,True", ""},
         "CompletedDailyChallenges,,2027001,2027003"},
        {{"CompletedDailyChallenges,,2027003,2027001,2027003, 2027001"}, "CompletedDailyChallenges,,2027003,2027001"},
        {{"CompletedDailyChallenges,,2027001,2027002", "CompletedDailyChallenges,,2027002,2027005,2027001"},
         "CompletedDailyChallenges,,2027001,2027002,2027005"},
    };
    for (const auto& [read, written] : cases)
        EXPECT_EQ(Reloaded<DailyChallengeGameData>(read).back(), written) << read.front();
    // The days line comes first in this input, so the field after it must still be read.
    EXPECT_THAT(Reloaded<DailyChallengeGameData>(cases[0].first), Contains("DailyChallengeActive,True"));
}

TEST_F(RecordFormat, ClearingStatisticsResetsEveryField) {
    DealThreeUserData statistics;
    statistics.Load(Lines{"GamesCount,12", "BestTime,83.5", "BestStreak,4"});
    statistics.Clear();
    EXPECT_EQ(statistics.Save(), DealThreeUserData().Save());
}

} // namespace
} // namespace tavrin::cindra
