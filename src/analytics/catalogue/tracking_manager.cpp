#include "analytics/catalogue/tracking_manager.h"

#include "analytics/catalogue/analytic_parameters_constants.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/remote_config/remote_config_settings.h"
#include "game/core/remote_config/split_data.h"

#include <nlohmann/json.hpp>

namespace tavrin::cindra {

using namespace tracking;
namespace params = AnalyticParametersConstants;

namespace {

// Gives an empty id for empty data, for a JSON null and for a table without "Id". Malformed JSON,
// or an "Id" that is not a text, throws, which GetUserSplitData catches.
std::string ScoreTableId(const std::string& scoreData) {
    const auto table = scoreData.empty() ? nlohmann::json() : nlohmann::json::parse(scoreData);
    return table.is_null() ? "" : table.value("Id", "");
}

} // namespace

TrackingManager::TrackingManager(const DailyChallengeGameData& daily, const GameUserData& game,
                                 const OptionsGameData& options, const DeskUserData& desk, const AdsData& ads,
                                 const RemoteConfigSettings& remoteConfig, const GlobalAnalyticsContext& context,
                                 IDeviceTrackingSource& device, sdk::IAnalytics& analytics)
    : m_Daily(daily), m_Game(game), m_Options(options), m_Desk(desk), m_Ads(ads), m_RemoteConfig(remoteConfig),
      m_Context(context), m_Device(device), m_Analytics(analytics) {
    // Done in the body, when the references are bound, because the request uses m_Device.
    RequestAppSet();
}

int TrackingManager::TotalStartedDesk() const {
    return m_Game.TotalStartedDesk;
}

// The constructor does not wait for this, as the device may never answer. Events sent before the
// answer carry what m_AppSet held until then.
Task<> TrackingManager::RequestAppSet() {
    m_AppSet = co_await m_Device.GetAppSetAsync();
}

// The optional text replaces the event's own parameters in the log only. The service gets the
// parameters themselves either way.
void TrackingManager::SendTrack(std::string_view eventName, const Parameters& own,
                                const std::optional<std::string>& ownText) {
    // Must come before LogEvent, since GetGameParameters reads the stored status. A direct call of
    // LogEvent sends the status left by the last SendTrack.
    m_NetworkStatus = std::to_string(static_cast<int>(m_Device.GetReachability()));
    LogEvent(eventName, ownText ? *ownText : Readable(own), own);
}

void TrackingManager::LogEvent(std::string_view eventName, const std::string& ownText, const Parameters& own) {
    std::string commonText;
    // This call also fills commonText, so it has to stay ahead of the log line that prints it. The
    // event's own parameters come first in the list.
    m_Analytics.LogEvent(eventName, own + GetEndToEndParameters(commonText));
    m_Logger.Information("event : {Event} params : {{ {Parameters}{CommonParameters} }}", eventName, ownText,
                         commonText);
}

// Returns what the service gets and writes to logText what the log gets. The two differ by the
// attribution, which is only in the log.
Parameters TrackingManager::GetEndToEndParameters(std::string& logText) const {
    const Parameters game = GetGameParameters();
    const Parameters rest = GetLeagueAndDeviceParameters();
    // The service has the attribution as user properties, so only the log repeats it.
    const Parameters attribution{Text(params::TrackingCampaign, m_Game.AttributionCampaign),
                                 Text(params::TrackingPartner, m_Game.AttributionPartner)};
    // Starts with a separator because LogEvent prints it straight after the event's own text.
    logText = fmt::format(" , {}, {}", Readable(game), Readable(attribution + rest, ", "));
    return game + rest;
}

Parameters TrackingManager::GetGameParameters() const {
    return {
        Text(params::GameType, NameOf(m_Game.LastDeskType)),
        Text(params::CurrentDealMode, m_Options.CurrentDealThree ? "3" : "1"),
        Integer(params::DeckId, m_Desk.LastDeckId),
        Integer(params::Level, m_Desk.PlayerLevel),
        Integer(params::SubLevel, m_Desk.PlayerSubLevel),
        Integer(params::MissionId, m_Daily.DailyChallengeMissionIndex),
        Text(params::NetworkEnabled, m_NetworkStatus),
        Text(params::UserId, m_Game.UserId),
        Text(params::UserSplit, GetUserSplitData()),
        Integer(params::IsRemoveAds, m_Ads.NoAds ? 1 : 0),
        Text(params::BgSkinId, GetBackgroundId()),
        Text(params::BsSkinId, GetCardBackId()),
        Text(params::FsSkinId, GetCardFaceId()),
        Integer(params::StreakCountCurrent, m_Game.LastSuccessionWins),
        Integer(params::StreakGoal, m_Game.NextWinStreakGoal),
        Text(params::DeckComplexity, Lower(NameOf(m_Game.CurrentCurve))),
    };
}

// A missing league is sent as the word "null", whereas an app set id that is not known yet is sent
// as a parameter without a value.
Parameters TrackingManager::GetLeagueAndDeviceParameters() const {
    return {
        Text(params::LbParams, m_League ? m_League->GetAnalyticsData() : "null"),
        Text(params::DeviceInventoryName, m_Device.GetInventoryName()),
        Text(params::AppSetScope, m_AppSet.Scope),
        Text(params::AppSetId, m_AppSet.Id),
    };
}

// Describes the player's configuration as one JSON text. Without an ad policy several fields could
// not be filled, so the whole text is left empty.
std::string TrackingManager::GetUserSplitData() const {
    if (!m_AdPolicy)
        return {};
    try {
        // The fields must be named in the order in which SplitData declares them, as C++ requires
        // of designated initialisers.
        return ToJson(SplitData{.deck = m_Game.DeckDataConfigId,
                                .ad_t = std::to_string(m_RemoteConfig.AdsTimeoutInterstitial),
                                .ad = m_AdPolicy->GetAdsPointConfigId(),
                                .win_m = std::to_string(m_RemoteConfig.GamesToStartShowWinMenu),
                                .undo = m_AdPolicy->GetUndoRewardCount(),
                                .shuffle = m_AdPolicy->GetShuffleRewardCount(),
                                .hint = m_AdPolicy->GetHintRewardCount(),
                                .score = ScoreTableId(m_RemoteConfig.ScoreData)});
    } catch (const std::exception&) {
        // A remote table that is incomplete or malformed must not cost the event.
        return {};
    }
}

std::string TrackingManager::GetBackgroundId() const {
    // Without themes the empty name has no underscore, so SkinId gives "0". The card back and the
    // card face work the same way.
    return SkinId(m_Themes ? m_Themes->CurrentBackgroundName() : "");
}

std::string TrackingManager::GetCardBackId() const {
    return SkinId(m_Themes ? m_Themes->CurrentCardBackName() : "");
}

std::string TrackingManager::GetCardFaceId() const {
    return SkinId(m_Themes ? m_Themes->CurrentCardFaceName() : "");
}

} // namespace tavrin::cindra
