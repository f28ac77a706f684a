/*
 * Fills the records from the older version's preferences when `LoadAppearanceSettings` finds that
 * this has not been done yet. Each `Import` overload overwrites the fields of one record, with a
 * fallback where a plain zero or false would mislead. The key strings must stay exactly as they
 * are, even where they differ from the field names, because they have to match what is already
 * stored on the device.
 */
#include "engine/clock.h"
#include "engine/preferences.h"
#include "engine/text.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/date_time_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/records/record_format.h"
#include "game/core/records/save_load_controller.h"
#include "game/core/records/user_data.h"

#include <QLocale>

// The older version kept the same data as preferences.
namespace tavrin::cindra {
namespace {

int Integer(const std::string& key, int fallback = 0) {
    return Preferences::Instance().GetInt(key, fallback);
}

// Flags were stored as whole numbers and only 1 counts as true. A stored 2 reads as false even
// where the fallback is true.
bool Flag(const std::string& key, bool fallback = false) {
    return Integer(key, fallback ? 1 : 0) == 1;
}

std::string Text(const std::string& key) {
    return Preferences::Instance().GetString(key);
}

// It wrote the date as the device showed it, without a zone.
QDateTime Date(const std::string& key) {
    const QString text = ToQString(Text(key)).trimmed();
    QDateTime date = QDateTime::fromString(text, Qt::ISODate);
    // The first format that fits wins, so the order matters: "3/4/2023 10:00:00" is read month
    // first as 4 March, while "25/4/2023 10:00:00" fails there and is read day first as 25 April.
    // The C locale keeps the result independent of the device's language.
    for (const char* format : {"M/d/yyyy h:mm:ss AP", "M/d/yyyy H:mm:ss", "d.M.yyyy H:mm:ss", "d/M/yyyy H:mm:ss"})
        if (!date.isValid())
            date = QLocale::c().toDateTime(text, format);
    // A missing or unreadable date becomes the present time, so callers get a valid date.
    if (!date.isValid())
        date = Clock::Instance().LocalNow();
    // Only the label changes, not the clock time: 14:30 on the device becomes 14:30 UTC. No
    // conversion between zones takes place.
    return {date.date(), date.time(), Qt::UTC};
}

void Import(AdsData& ads) {
    ads.AvaliableHints = Integer("AvaliableHints");
    ads.AvaliableShuffle = Integer("AvaliableShuffle");
    ads.IsFreeHints = Flag("IsFreeHints");
    ads.IsFreeShuffle = Flag("IsFreeShuffle");
}

void Import(OptionsGameData& options) {
    options.FacePackId = Integer("FacePackId");
    // The key differs from the field name here. "BackId" on the next line is a separate value.
    options.ShirtPackId = Integer("BackPackId");
    options.BackId = Integer("BackId");
    options.DealThree = Flag("DealThree");
    options.CurrentDealThree = Flag("CurrentDealThree");
    options.LeftHanded = Flag("LeftHanded");
    // These four are on unless the player had turned them off, so a missing key must not read as
    // false.
    options.ShowTurns = Flag("ShowTurns", true);
    options.ShowScore = Flag("ShowScore", true);
    options.Sounds = Flag("Sounds", true);
    options.Vibration = Flag("Vibration", true);
    options.LocalizationIndex = Integer("LocalizationIndex", -1);
}

void Import(GameUserData& game) {
    game.FirstSession = Flag("FirstSession");
    game.GDPR = Flag("GDPR");
    game.UpdateType = static_cast<UpdateType>(Integer("UpdateType"));
    // The keys say "Deck" where the fields say "Desk".
    game.LastDeskType = static_cast<DeckType>(Integer("LastDeckType"));
    game.PreviousDeskType = static_cast<DeckType>(Integer("PreviousDeckType"));
    game.TotalStartedDesk = Integer("DecksCompletedKey");
    game.GameStartState = Text("GameStartState "); // The blank is part of the key.
    // The game texts are copied unread. Damage in them shows only when `SaveGameManager` loads
    // them.
    game.GameState = Text("GameState");
    game.SavedGameParams = Text("SavedGameParams");
    game.UndoItems = Text("UndoItems");
    // The same key also fills `GamesWon` of the draw-one statistics, where it is put together from
    // the field name and the suffix "One".
    game.TotalDeckWin = Integer("GamesWonOne");
    game.TotalGamePlayed = Integer("TotalGamePlayed");
    game.TotalGamePlayedWithTreeMoves = Integer("TotalGamePlayedWithTreeMoves");
    game.LastSuccessionWins = Integer("LastSuccessionWins");
    game.UserSplit = Text("UserSplit");
}

void Import(DeskUserData& desk) {
    // The fallback of -1 keeps "never stored" apart from a stored 0.
    desk.LastDeckId = Integer("LastDeckId", -1);
    desk.PlayerLevel = Integer("PlayerLevel", -1);
    desk.PlayerSubLevel = Integer("PlayerSubLevel", -1);
    desk.GameDecksRandom = Text("GameDecksRandom");
    desk.GameDifficultyCurve = Text("GameDifficultyCurve");
    desk.GameDecksMain = Text("GameDecksMain");
    desk.GameDecksRandomChanged = Flag("GameDecksRandomChanged");
    desk.GameDifficultyCurveChanged = Flag("GameDifficultyCurveChanged");
    desk.GameDecksMainChanged = Flag("GameDecksMainChanged");
}

void Import(UserData& statistics, const std::string& keySuffix) {
    // Keys are built from the described field names, as "BestTime" and "One" give "BestTimeOne".
    // Renaming a field of `UserData` therefore changes the key that is looked up here.
    boost::mp11::mp_for_each<record_format::Fields<UserData>>([&](auto field) {
        auto& value = statistics.*field.pointer;
        // `value` is declared as a reference, so its `decltype` is `float&`; a comparison with
        // plain `float` would never hold.
        if constexpr (std::is_same_v<decltype(value), float&>)
            value = Preferences::Instance().GetFloat(field.name + keySuffix);
        else
            value = Integer(field.name + keySuffix);
    });
}

void Import(DailyChallengeGameData& daily, const pelk::Logger& logger) {
    daily.ActualDailyChallengeIndex = Integer("ActualDailyChallengeIndex");
    daily.LastCompletedChallenge = Integer("LastCompletedChallenge");
    daily.DailyChallengeShown = Flag("DailyChallengeShown");
    daily.DailyChallengeActive = Flag("DailyChallengeActive");
    daily.DailyChallengeMissionIndex = Integer("DailyChallengeMissionIndexKey", -1);

    const auto wonDays = Text("CompletedDailyChallenges");
    // An empty text is no valid JSON and would only cause a needless warning below.
    if (wonDays.empty())
        return;
    try {
        // Both malformed JSON and a list of something other than numbers end in the catch. The
        // fields set above stay, and the rest of the import goes on.
        daily.AddCompleted(nlohmann::json::parse(wonDays).get<std::vector<int>>());
    } catch (const nlohmann::json::exception& error) {
        logger.Warning("The older version's won daily challenges cannot be read: {Error}", error.what());
    }
}

} // namespace

void SaveLoadController::LoadOldSaves() {
    Import(m_Ads);
    Import(m_Options);
    Import(m_Game);
    Import(m_Desk);
    Import(m_Daily, m_Logger);
    m_Dates.InstallTime = Date("InstallTime");

    Import(m_DealOne, "One");
    // This also asks for the "AllMovesThree" and "AllScoreThree" keys, so the two sums can be set
    // to zero only after it.
    Import(m_DealThree, "Three");
    // It kept no such sums for draw three.
    m_DealThree.AllMoves = 0;
    m_DealThree.AllScore = 0;
}

} // namespace tavrin::cindra
