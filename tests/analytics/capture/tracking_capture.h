#pragma once

#include "analytics/catalogue/tracking_manager.h"
#include "analytics/pipeline/analytics_context.h"
#include "game/core/records/ads_data.h"
#include "game/core/records/daily_challenge_game_data.h"
#include "game/core/records/desk_user_data.h"
#include "game/core/records/game_user_data.h"
#include "game/core/records/options_game_data.h"
#include "game/core/remote_config/remote_config_settings.h"

namespace tavrin::cindra {

/// The real catalogue over records of its own, with the events kept in memory. Hand `Manager` to what is tested.
class TrackingCapture : sdk::IAnalytics, IDeviceTrackingSource {
public:
    struct Event {
        /// As the log shows it. Raises for a parameter that the event lacks.
        std::string operator[](std::string_view parameter) const;

        std::string Name;
        tracking::Parameters Parameters;
    };

    std::vector<std::string> Names() const;
    /// The latest event of that name. Raises when there is none.
    const Event& Last(std::string_view name) const;

    std::vector<Event> Events;

    IDeviceTrackingSource::Reachability Network = Reachability::LocalAreaNetwork;
    TaskSource<IDeviceTrackingSource::AppSet> AppSetAnswer;
    DailyChallengeGameData Daily;
    GameUserData Game;
    OptionsGameData Options;
    DeskUserData Desk;
    AdsData Ads;
    RemoteConfigSettings RemoteConfig;
    GlobalAnalyticsContext Context;
    TrackingManager Manager{Daily, Game, Options, Desk, Ads, RemoteConfig, Context, *this, *this};

private:
    void LogEvent(std::string_view name, std::span<const sdk::AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view, std::string_view) override {}
    void SetUserId(std::string_view) override {}
    void SetConsent(const std::map<sdk::ConsentType, sdk::ConsentStatus>&) override {}

    Reachability GetReachability() const override { return Network; }
    std::string GetInventoryName() const override { return "desk-7"; }
    Task<AppSet> GetAppSetAsync() override { return AppSetAnswer.GetTask(); }
};

} // namespace tavrin::cindra
