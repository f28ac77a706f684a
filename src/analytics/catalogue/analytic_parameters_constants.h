/*
 * Holds the keys under which events carry their parameters, and declares the functions that turn
 * enumeration values into parameter texts. TrackingManager adds the keys of the shared group to
 * the events it logs, whereas the other groups hold keys for an event's own parameters. A key is
 * matched by its text, so two constants with the same text name the same parameter. The last group
 * holds names of events and not keys.
 */
#pragma once

#include "analytics/tracking/ads_types.h"
#include "analytics/tracking/tracking_types.h"

#include <string_view>

/// The names of the analytics parameters, and the texts that stand for enumerations in them.
namespace tavrin::cindra::AnalyticParametersConstants {

// A value that its enumeration does not name is logged and raises `std::out_of_range`.
std::string_view GetModule(Module module);
// Its argument type is written with the outer namespace because the function has the same name as
// the enumeration and hides it in here. The same holds for AdsReason below.
std::string_view AdsLoadReason(cindra::AdsLoadReason reason);
std::string_view GetShuffleReason(ShuffleReason reason);
std::string_view GetTutorialPageName(TutorialStep step);

/// An unknown moment is only warned about, and gives the empty text.
std::string_view AdsReason(cindra::AdsReason reason);

// Shared by all events
inline constexpr char TrackingCampaign[] = "tracking_campaign";
// TrackingManager writes the campaign and the partner only to its log line. The service gets them
// as user properties of the same names.
inline constexpr char TrackingPartner[] = "tracking_partner";
inline constexpr char GameType[] = "game_type";
// Sent as the text "3" or "1", not as a number.
inline constexpr char CurrentDealMode[] = "current_deal_mode";
inline constexpr char DeckId[] = "deck_id";
inline constexpr char Level[] = "level";
inline constexpr char SubLevel[] = "sub_level";
// Carries the index of the daily challenge mission.
inline constexpr char MissionId[] = "mission_id";
// The reachability's number as text: "0" for none, "1" for a carrier network, "2" for a local one.
inline constexpr char NetworkEnabled[] = "network_enabled";
inline constexpr char UserId[] = "user_id";
// A JSON text that gathers the remote configuration's choices for this player. It is empty while
// there is no ad policy or when the JSON cannot be built.
inline constexpr char UserSplit[] = "user_split";
// Sent as the integer 1 or 0, not as the "True" or "False" that Flag gives.
inline constexpr char IsRemoveAds[] = "is_remove_ads";
// The three skin keys carry the part of the item's name after its first underscore, "4" for
// "background_4", and "0" when no theme is known.
inline constexpr char BgSkinId[] = "bg_skin_id";
inline constexpr char BsSkinId[] = "bs_skin_id";
inline constexpr char FsSkinId[] = "fs_skin_id";
inline constexpr char StreakCountCurrent[] = "streak_count_current";
inline constexpr char StreakGoal[] = "streak_goal";
// The name of the current curve in lower case.
inline constexpr char DeckComplexity[] = "deck_complexity";
// Holds the text "null" while there is no league, so the parameter is still present.
inline constexpr char LbParams[] = "lb_params";
inline constexpr char DeviceInventoryName[] = "device_inventory_name";
// Stays "0" until the device has answered, and the id below has no value until then.
inline constexpr char AppSetScope[] = "app_set_scope";
inline constexpr char AppSetId[] = "app_set_id";

// The app and its services
inline constexpr char ServiceName[] = "service_name";
inline constexpr char UpdateVersion[] = "update_version";
inline constexpr char DeckRestartCount[] = "deck_restart_count";
inline constexpr char Condition[] = "condition";
inline constexpr char Stacktrace[] = "stacktrace";

// Advertising
inline constexpr char ImprCurrency[] = "impr_currency";
inline constexpr char ImprId[] = "impr_id";
inline constexpr char ImprNetworkPlacementId[] = "impr_network_placement_id";
inline constexpr char ImprAdgroupId[] = "impr_adgroup_id";
inline constexpr char ImprAppVersion[] = "impr_app_version";
inline constexpr char ImprAdgroupPriority[] = "impr_adgroup_priority";
inline constexpr char ImprAdunitFormat[] = "impr_adunit_format";
inline constexpr char ImprAdunitName[] = "impr_adunit_name";
inline constexpr char ImprAdgroupType[] = "impr_adgroup_type";
inline constexpr char ImprNetworkName[] = "impr_network_name";
inline constexpr char ImprPrecision[] = "impr_precision";
inline constexpr char ImprPublisherRevenue[] = "impr_publisher_revenue";
inline constexpr char ImprCountry[] = "impr_country";
inline constexpr char ImprAdgroupName[] = "impr_adgroup_name";
inline constexpr char ImprAdunitId[] = "impr_adunit_id";
inline constexpr char AdType[] = "ad_type";
inline constexpr char Reason[] = "reason";
inline constexpr char CrossPromoAdId[] = "cross_promo_ad_id";
inline constexpr char CrossPromoProject[] = "cross_promo_project";
inline constexpr char CrossPromoProjectId[] = "cross_promo_project_id";
inline constexpr char ErrorText[] = "error_text";
inline constexpr char Currency[] = "currency";

// Dealing and play
inline constexpr char DeckTime[] = "deck_time";
inline constexpr char IsAutofinished[] = "is_autofinished";
inline constexpr char Place[] = "place";
inline constexpr char UndoNum[] = "undo_num";
inline constexpr char UndoLeft[] = "undo_left";
inline constexpr char UndoIsFree[] = "undo_is_free";
inline constexpr char UserAction[] = "user_action";
inline constexpr char HintAvailable[] = "hint_available";
inline constexpr char HintLeft[] = "hint_left";
inline constexpr char HintIsFree[] = "hint_is_free";
inline constexpr char ShuffleTotal[] = "shuffle_total";
inline constexpr char ShuffleLeft[] = "shuffle_left";
inline constexpr char ShuffleIsFree[] = "shuffle_is_free";
inline constexpr char IsStreak[] = "is_streak";
inline constexpr char RewardType[] = "reward_type";
inline constexpr char DeckIq[] = "deck_iq";
inline constexpr char DeckScore[] = "deck_score";
inline constexpr char DeckMoves[] = "deck_moves";

// The result screen, rewards, daily challenges and the tutorial
inline constexpr char StepNumber[] = "step_number";
inline constexpr char StepName[] = "step_name";
inline constexpr char TotalStepCount[] = "total_step_count";
inline constexpr char LbScore[] = "lb_score";
inline constexpr char IsLbRating[] = "is_lb_rating";
// A different key from "reward_type" above, so a value sent under one does not show up under the
// other.
inline constexpr char StreakRewardType[] = "streak_reward_type";
inline constexpr char StreakReward[] = "streak_reward";
inline constexpr char RewardNumber[] = "reward_number";

// Settings, themes and the league
inline constexpr char Cards[] = "cards";
inline constexpr char TimeMoves[] = "time_moves";
inline constexpr char ShowScore[] = "show_score";
inline constexpr char SoundEnabled[] = "sound_enabled";
inline constexpr char LeftHandMode[] = "left_hand_mode";
inline constexpr char Language[] = "language";
inline constexpr char UnlockReason[] = "unlock_reason";
inline constexpr char UnlockTime[] = "unlock_time";
// Shares its name with the function tracking::SkinId, so code that uses both namespaces has to
// qualify this one, as in params::SkinId.
inline constexpr char SkinId[] = "skin_id";
inline constexpr char PopupType[] = "popup_type";
// The same text as PopupType, so an event should carry only one of the two.
inline constexpr char LeaderboardPopupType[] = "popup_type";

// Names of events
inline constexpr char SkadNetworkChange[] = "conversion_value:changed";
// This name and the two below are passed as the event's name, not as a parameter's. The promotion
// texts begin with "themes_promotion", without the "popup" of their identifiers.
inline constexpr char AdRevenueGoogle[] = "adrevenue_google";
inline constexpr char PromotionPopupOpen[] = "themes_promotion_open";
inline constexpr char PromotionPopupClick[] = "themes_promotion_click";

} // namespace tavrin::cindra::AnalyticParametersConstants
