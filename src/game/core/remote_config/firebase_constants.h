/*
 * Gives each remote value's key one spelling, shared by the code that registers defaults and the
 * code that reads values. The fallback search compares keys for equality, so both sides must use
 * the same constant, and the text must match the key on the server.
 */
#pragma once

/// The keys of the remote configuration.
namespace tavrin::cindra::FirebaseConstants {

inline constexpr char FirstSessionAdsEnabled[] = "first_session_ads_enabled";
inline constexpr char DynamicComplexityEnabled[] = "dynamic_complexity_enabled";
inline constexpr char MaxShuffleAttempt[] = "max_shuffle_attempt";
inline constexpr char DailyHintsIncome[] = "daily_hints_income";
inline constexpr char HintsRewardCount[] = "hints_reward_count";
inline constexpr char ShuffleRewardCount[] = "shuffle_reward_count";
inline constexpr char DailyShuffleIncome[] = "daily_shuffle_income";
inline constexpr char GamesToStartShowWinMenu[] = "games_to_start_show_win_menu";
inline constexpr char AdsPoints[] = "ads_points";
// MakeRemoteConfigDefaults has no entry for this key, so without a server value the reader gives
// an empty text.
inline constexpr char DeckData[] = "deck_data";
inline constexpr char AdsPoints2[] = "ads_points_2";
inline constexpr char UserSplit[] = "user_split";
inline constexpr char UndoCountBeforeAds[] = "undo_count_before_ads";
inline constexpr char DefaultGameBackgrounds[] = "default_game_backgrounds";
inline constexpr char AdsTimeoutInterstitial[] = "ads_timeout_interstitial";
inline constexpr char AutoHintTimeout[] = "auto_hint_timeout";
inline constexpr char ScoreData[] = "score_data";
inline constexpr char UpdateConfig[] = "update_config";
// This key has no registered default either; an empty text makes SetSettings keep the config it
// already holds.
inline constexpr char CrossPromo[] = "cross_promo";

} // namespace tavrin::cindra::FirebaseConstants
