/*
 * Starts the advertising manager under a time limit and passes ad impressions on to marketing.
 * InitAdvertisingAsync starts InitAdvertisingManager as a task of its own and waits for it up to
 * the limit. After that the start goes on, while the task keeps waiting for OnInit.
 */
#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/tracking/i_tracking_manager.h"
#include "app/startup/game_core.h"
#include "engine/wait.h"
#include "platform/advertising/applovin/applovin_advertising_config.h"
#include "platform/advertising/i_advertising_manager.h"

namespace tavrin::cindra {
namespace {

// An ad network that stays silent must not keep the player from the game.
constexpr Seconds AdvertisingInitLimit = 5s;

} // namespace

Task<> GameCore::InitAdvertisingAsync() {
    Logger.Information("Start Init Advertising");
    m_Services.Tracking.TrackInitModules(Module::Advertising);

    // The end is reported whenever it comes, or analytics would count this start as one whose ads never began.
    const auto initialization = InitAdvertisingManager();
    // Awaiting the finished task brings out an exception that it may hold. If the network answers
    // after 7 seconds, the warning is logged at 5, and InitAdvertisingManager still reports the
    // end when it comes.
    if (co_await EndsWithin(initialization, AdvertisingInitLimit))
        co_await initialization;
    else
        Logger.Warning("Advertising was not initialized within {Seconds} seconds", AdvertisingInitLimit.count());
    AddProgress();
}

Task<> GameCore::InitAdvertisingManager() {
    auto& manager = m_Services.Advertising;
    // The waiter exists before Init is called, since an OnInit emitted during that call would
    // otherwise be lost.
    const auto inited = WaitForSignal(&manager, &pelk::IAdvertisingManager::OnInit);
    connect(&manager, &pelk::IAdvertisingManager::OnAdvertisingImpressionTracked, this,
            [this](const std::string&, const pelk::AdInfo&, const std::string& jsonData) {
                HandleAdvertisingImpression(m_Services.Advertising.AdsSource(), jsonData);
            });
    manager.Init(pelk::ApplovinAdvertisingConfig::Instance());
    co_await inited;
    Logger.Information("Advertising Inited");
    m_Services.Tracking.TrackModulesInited(Module::Advertising);
}

void GameCore::HandleAdvertisingImpression(const std::string& adsSource, const std::string& jsonData) {
    // The match is exact and case-sensitive. A name that matches neither is logged as an error,
    // but its impression is still tracked, as Unknown.
    auto source = pelk::MarketingAdvertisingSource::Unknown;
    if (adsSource == "mopub")
        source = pelk::MarketingAdvertisingSource::MoPub;
    else if (adsSource == "applovinmax")
        source = pelk::MarketingAdvertisingSource::ApplovinMax;
    else
        Logger.Error("unknown ads source: {Source}", adsSource);
    m_Services.Marketing.TrackAdvertisingImpression(source, jsonData);
}

} // namespace tavrin::cindra
