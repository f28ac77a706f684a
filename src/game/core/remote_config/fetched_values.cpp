/*
 * Turns the texts of a remote configuration into typed settings. MakeRemoteConfigDefaults supplies
 * the defaults, and the same table later serves as the fallback when an integer's text does not
 * parse. ApplyFetchedValues reads through the given reader, gathers the values in a local struct
 * and only then writes to the user data and the settings. Flags follow a stricter path there:
 * ReadFlag raises on an unknown word instead of falling back.
 */
#include "game/core/remote_config/fetched_values.h"

#include "game/core/records/game_user_data.h"
#include "game/core/records/record_format.h"
#include "game/core/remote_config/default_text.h"
#include "game/core/remote_config/firebase_constants.h"
#include "game/core/remote_config/remote_config_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

namespace tavrin::cindra {
namespace {

namespace keys = FirebaseConstants;

// Tries the reader's text first and searches the defaults only when that fails. A key without a
// default therefore goes unnoticed until its text is malformed, and then raises std::out_of_range.
template <class T>
T ParseOrDefault(const RemoteValueReader& read, const std::string& key, const RemoteConfigDefaults& defaults) {
    if (T value{}; record_format::Parse(read(key), value))
        return value;
    const auto entry = std::ranges::find(defaults, key, &RemoteConfigDefaults::value_type::first);
    if (entry == defaults.end())
        throw std::out_of_range(fmt::format("The remote value \"{}\" has no default", key));
    // A flag may have been registered as a number, and a number as a flag.
    return std::visit(
        [&key]<class Default>(const Default& value) {
            // Casting lets either kind of default serve either reader: `true` read as an int gives
            // 1, and 1 read as a bool gives true. A string default has to go through the parser
            // instead.
            if constexpr (std::is_arithmetic_v<Default>)
                return static_cast<T>(value);
            else if (T parsed{}; record_format::Parse(value, parsed))
                return parsed;
            throw std::invalid_argument(fmt::format("The default of the remote value \"{}\" does not parse", key));
        },
        entry->second);
}

// The words that the service itself takes for yes and no.
bool ReadFlag(const RemoteValueReader& read, const std::string& key) {
    const auto isText = [text = read(key)](const char* word) { return record_format::IsWord(text, word); };
    if (std::ranges::any_of(std::array{"1", "true", "t", "yes", "y", "on"}, isText))
        return true;
    if (std::ranges::any_of(std::array{"0", "false", "f", "no", "n", "off", ""}, isText))
        return false;
    // The defaults table is not consulted here, so a text such as "2" raises even for a flag that
    // has a registered default.
    throw RemoteFlagError(key, read(key));
}

} // namespace

// The base class is initialised before the members, so the message is formatted while `key` still
// holds its text; only afterwards is it moved into `Key`.
RemoteFlagError::RemoteFlagError(std::string key, std::string text)
    : std::invalid_argument(fmt::format("The remote value \"{}\" is not a boolean", key)), Key(std::move(key)),
      Text(std::move(text)) {}

// Raises when one of the shipped texts cannot be loaded. These numbers also replace unparsable
// ones: a malformed games_to_start_show_win_menu gives 4 from here, not the 3 that
// RemoteConfigValues starts with.
RemoteConfigDefaults MakeRemoteConfigDefaults() {
    return {
        {keys::FirstSessionAdsEnabled, true},
        {keys::DynamicComplexityEnabled, 1},
        {keys::MaxShuffleAttempt, 1},
        {keys::HintsRewardCount, 3},
        {keys::DailyHintsIncome, 3},
        {keys::ShuffleRewardCount, 1},
        {keys::DailyShuffleIncome, 1},
        {keys::GamesToStartShowWinMenu, 4},
        {keys::AdsPoints, std::string()},
        {keys::UserSplit, std::string()},
        {keys::UndoCountBeforeAds, 1},
        {keys::DefaultGameBackgrounds, 1},
        {keys::AdsTimeoutInterstitial, 30},
        {keys::AutoHintTimeout, 10},
        {keys::ScoreData, LoadDefaultText("Config/ScoreData")},
        {keys::UpdateConfig, LoadDefaultText("Config/UpdateConfig")},
    };
}

int GetRemoteConfigIntValue(const RemoteValueReader& read, const std::string& key,
                            const RemoteConfigDefaults& defaults) {
    return ParseOrDefault<int>(read, key, defaults);
}

// Unlike ReadFlag, this falls back to the default when the text does not parse.
bool GetRemoteConfigBoolValue(const RemoteValueReader& read, const std::string& key,
                              const RemoteConfigDefaults& defaults) {
    return ParseOrDefault<bool>(read, key, defaults);
}

void ApplyFetchedValues(const RemoteValueReader& read, const RemoteConfigDefaults& defaults,
                        RemoteConfigSettings& settings, GameUserData& userData) {
    const auto integer = [&](const char* key) { return GetRemoteConfigIntValue(read, key, defaults); };
    // Everything that can fail on a bad flag or a missing default runs while this local is built,
    // so such an error leaves both `settings` and `userData` as they were.
    RemoteConfigValues values{
        .FirstSessionAdsEnabled = ReadFlag(read, keys::FirstSessionAdsEnabled),
        .DynamicComplexityEnabled = ReadFlag(read, keys::DynamicComplexityEnabled),
        .HintsRewardCount = integer(keys::HintsRewardCount),
        .ShuffleRewardCount = integer(keys::ShuffleRewardCount),
        .DailyHintsIncome = integer(keys::DailyHintsIncome),
        .DailyShuffleIncome = integer(keys::DailyShuffleIncome),
        .GamesToStartShowWinMenu = integer(keys::GamesToStartShowWinMenu),
        .AdsTimeoutInterstitial = integer(keys::AdsTimeoutInterstitial),
        .AutoHintTimeout = integer(keys::AutoHintTimeout),
        .AdsPoints = read(keys::AdsPoints),
        .DeckData = read(keys::DeckData),
        .ScoreData = read(keys::ScoreData),
        .UpdateConfig = read(keys::UpdateConfig),
    };
    // Stored before SetSettings, which may still raise on a malformed cross-promo text; the split
    // is then already updated, as are the plain values.
    userData.UserSplit = read(keys::UserSplit);
    settings.SetSettings(std::move(values), read(keys::CrossPromo));
}

} // namespace tavrin::cindra
