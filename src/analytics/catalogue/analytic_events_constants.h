/*
 * Gives the events their names as compile-time text, so that the code refers to an event by an
 * identifier and a misspelt one fails to compile. The text is what identifies an event outside the
 * program: an identifier can be renamed freely, but a changed text makes a different event. Most
 * texts are the identifier in lower case with underscores, and the exceptions are noted where they
 * stand. The constants are inline, so the header can be included in many sources and still define
 * each of them once.
 */
#pragma once

/// The names of the analytics events.
namespace tavrin::cindra::AnalyticEventsConstants {

// The app and its services
inline constexpr char AppStart[] = "app_start";
inline constexpr char AppInitComplete[] = "app_init_complete";
inline constexpr char AppUnpaused[] = "app_unpaused";
inline constexpr char AppPaused[] = "app_paused";
inline constexpr char ServiceInitStart[] = "service_init_start";
inline constexpr char ServiceInitComplete[] = "service_init_complete";
inline constexpr char AppUpdateOpen[] = "app_update_open";
inline constexpr char AppUpdateLaterClick[] = "app_update_later_click";
inline constexpr char AppUpdateStoreClick[] = "app_update_store_click";
inline constexpr char PrivacyPolicyOpen[] = "privacy_policy_open";
inline constexpr char PrivacyPolicyOkClick[] = "privacy_policy_ok_click";
inline constexpr char PrivacyPolicyLinkClick[] = "privacy_policy_link_click";
inline constexpr char SupportUseFaq[] = "support_use_faq";
inline constexpr char SupportUseContactUs[] = "support_use_contact_us";
inline constexpr char TrackingAuthorized[] = "tracking_authorized";
inline constexpr char TrackingDenied[] = "tracking_denied";
// Unlike its neighbours, this text is in mixed case. Names are compared as they are written, so
// "error_event" would be another event.
inline constexpr char ErrorEvent[] = "ErrorEvent";

// Advertising
inline constexpr char GameAdInitAdapter[] = "game_ad_init_adapter";
inline constexpr char GameAdQuery[] = "game_ad_query";
inline constexpr char GameAdLoadFailed[] = "game_ad_load_failed";
inline constexpr char GameAdLoaded[] = "game_ad_loaded";
inline constexpr char GameAdExpired[] = "game_ad_expired";
inline constexpr char GameAdShow[] = "game_ad_show";
inline constexpr char GameAdShowFailed[] = "game_ad_show_failed";
inline constexpr char GameAdShowFinish[] = "game_ad_show_finish";
inline constexpr char GameAdClick[] = "game_ad_click";
inline constexpr char GameAdWindowClosed[] = "game_ad_window_closed";
inline constexpr char GameAdAbsentMessage[] = "game_ad_absent_message";
inline constexpr char GameAdImpressionTracked[] = "game_ad_impression_tracked";

// Dealing and play
inline constexpr char GameDealStartingCards[] = "game_deal_starting_cards";
inline constexpr char GameRequestNewDeck[] = "game_request_new_deck";
inline constexpr char GameStartWinnableDeck[] = "game_start_winnable_deck";
inline constexpr char GameStartNewDeck[] = "game_start_new_deck";
inline constexpr char GameNewClick[] = "game_new_click";
inline constexpr char GameRestartDeck[] = "game_restart_deck";
inline constexpr char GameDeckFirstTurn[] = "game_deck_first_turn";
inline constexpr char GameMoveCardFromDeck[] = "game_move_card_from_deck";
inline constexpr char GameMoveCardToCard[] = "game_move_card_to_card";
inline constexpr char GameMoveCardToDeck[] = "game_move_card_to_deck";
inline constexpr char GameMoveDeck[] = "game_move_deck";
inline constexpr char GameMoveCancel[] = "game_move_cancel";
inline constexpr char GameResume[] = "game_resume";
inline constexpr char GameHelp[] = "game_help";
inline constexpr char GameHelpAds[] = "game_help_ads";
inline constexpr char GameNoMovesMessage[] = "game_no_moves_message";
inline constexpr char GameShuffleDeck[] = "game_shuffle_deck";
inline constexpr char GameShuffleAds[] = "game_shuffle_ads";
inline constexpr char ConfirmationOpen[] = "confirmation_open";
inline constexpr char ConfirmationOkClick[] = "confirmation_ok_click";
// Numbers stand as words of their own between underscores, here and in the two names below:
// "game_10_decks_3_moves_start", not "game_10decks_3moves_start".
inline constexpr char Game10DecksStart[] = "game_10_decks_start";
inline constexpr char Game10Decks3MovesStart[] = "game_10_decks_3_moves_start";
inline constexpr char Game3DecksComplete[] = "game_3_decks_complete";
inline constexpr char GameCompleteDeck[] = "game_complete_deck";
inline constexpr char GameStreakAchieved[] = "game_streak_achieved";

// The result screen, rewards, daily challenges and the tutorial
inline constexpr char ResultScreenOpen[] = "result_screen_open";
inline constexpr char ResultDcClick[] = "result_dc_click";
inline constexpr char ResultNextGameClick[] = "result_next_game_click";
inline constexpr char ResultCrossPromoClick[] = "result_cross_promo_click";
// The texts of the three reward events begin with "streak_rewards", which the identifiers leave
// out. A search for "reward_open" does not find this one.
inline constexpr char RewardOpen[] = "streak_rewards_open";
inline constexpr char RewardClose[] = "streak_rewards_close";
inline constexpr char RewardCollect[] = "streak_rewards_collect";
inline constexpr char DailyChallengeOpen[] = "daily_challenge_open";
inline constexpr char DailyChallengeMissionStart[] = "daily_challenge_mission_start";
inline constexpr char DailyChallengeMissionComplete[] = "daily_challenge_mission_complete";
inline constexpr char TrophyOpen[] = "trophy_open";
// The three restart events share the stem "daily_challenge_restart": one for the opening and one
// for each answer, so the answer is told by the event's name and needs no parameter.
inline constexpr char DailyChallengeRestartOpen[] = "daily_challenge_restart_open";
inline constexpr char DailyChallengeRestartYesClick[] = "daily_challenge_restart_yes_click";
inline constexpr char DailyChallengeRestartNoClick[] = "daily_challenge_restart_no_click";
inline constexpr char TutorialOpen[] = "tutorial_open";
// The two step events end in the past tense, "opened" and "completed", while the tutorial's own
// event ends in "open". A name built by analogy would miss them.
inline constexpr char TutorialStepOpened[] = "tutorial_step_opened";
inline constexpr char TutorialStepCompleted[] = "tutorial_step_completed";

// Settings, themes and the league
inline constexpr char SettingsChangeDealMode[] = "settings_change_deal_mode";
inline constexpr char SettingsChangeStatsMode[] = "settings_change_stats_mode";
inline constexpr char SettingsChangeScoreMode[] = "settings_change_score_mode";
// The sound and left-hand names lack the "change" that the deal, stats and score names above
// contain, so the settings events cannot be selected by the prefix "settings_change".
inline constexpr char SettingsSoundMode[] = "settings_sound_mode";
inline constexpr char SettingsLeftHandMode[] = "settings_left_hand_mode";
inline constexpr char SettingsStatisticsOpen[] = "settings_statistics_open";
inline constexpr char SettingsStatisticsReset[] = "settings_statistics_reset";
inline constexpr char SettingsLanguageStart[] = "settings_language_start";
inline constexpr char SettingsLanguageChange[] = "settings_language_change";
inline constexpr char SettingsMenuOpen[] = "settings_menu_open";
inline constexpr char SettingsMenuClose[] = "settings_menu_close";
// The three skin events start with "game_change_skin" although they are grouped with the settings
// and themes. They differ only in the ending: card back, card face or game background.
inline constexpr char GameChangeSkinCardBack[] = "game_change_skin_card_back";
inline constexpr char GameChangeSkinCardFace[] = "game_change_skin_card_face";
inline constexpr char GameChangeSkinGameBack[] = "game_change_skin_game_back";
inline constexpr char ThemesMenuOpen[] = "themes_menu_open";
inline constexpr char ThemesMenuClose[] = "themes_menu_close";
// The league's events keep the short prefix "lb" in their texts too, as the parameters "lb_params"
// and "lb_score" do.
inline constexpr char LbPopupOpen[] = "lb_popup_open";
inline constexpr char LbEntranceJoin[] = "lb_entrance_join";
inline constexpr char LbEntranceLater[] = "lb_entrance_later";
inline constexpr char LbExitCancel[] = "lb_exit_cancel";
inline constexpr char LbExitComplete[] = "lb_exit_complete";

// The parameter of the conversion-value event
inline constexpr char SkadNetworkChange[] = "value";

} // namespace tavrin::cindra::AnalyticEventsConstants
