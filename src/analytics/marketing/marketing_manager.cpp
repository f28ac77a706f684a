/*
 * Starts the marketing adapter once and translates the game's event names into the service's
 * tokens. Init loads the settings, fills the token table for the platform, hands over the
 * attributes and then starts the adapter. Later TrackEvent calls read that table through
 * FindToken. Attribution flows the other way, from the adapter's signal into the stored copy and
 * on to listeners.
 */
#include "analytics/marketing/marketing_manager.h"

namespace tavrin::pelk {

MarketingManager::MarketingManager(IMarketingAdapter& adapter, SettingsLoader loadSettings)
    : m_Adapter(adapter), m_LoadSettings(std::move(loadSettings)) {
    // The copy is stored before the signal goes on, so a listener that calls AttributionData()
    // already sees the new value.
    connect(&adapter, &IMarketingAdapter::OnAttributionChanged, this, [this](const MarketingAttribution& attribution) {
        m_AttributionData = attribution;
        emit OnAttributionChanged(attribution);
    });
    connect(&adapter, &IMarketingAdapter::OnDeferredDeeplink, this, &IMarketingManager::OnDeferredDeeplink);
}

void MarketingManager::Init(MarketingConfig config) {
    // The exchange reads the old flag and raises it in one step, so a repeated call changes
    // nothing.
    if (std::exchange(m_Inited, true)) {
        m_Logger.Information("Already inited");
        return;
    }
    const auto settings = m_LoadSettings();
    if (!settings) {
        m_Logger.Warning("No Marketing Settings, create and fill it first");
        return;
    }

    const auto platform = settings->GetPlatformConfig(config.Platform);
    // The first entry wins when an Id is repeated: "win" with token "a", then "win" with "b",
    // leaves "a".
    for (const auto& event : platform.Events)
        m_EventTokens.try_emplace(event.Id, event.Token);
    // Either side can switch this on and neither can switch it off: false in the call and true in
    // the settings gives true.
    config.ReadOaid |= platform.ReadOaid;
    // Attributes reach the adapter before its Init, so an adapter has to accept them that early.
    AddAttributes(config.Attributes);
    AddPartnerAttributes(config.PartnerAttributes);
    m_Adapter.Init(config, platform.AppToken);
}

void MarketingManager::AddAttributes(const MarketingAttributes& attributes) {
    for (const auto& [key, value] : attributes)
        m_Adapter.AddAttribute(key, value);
}

void MarketingManager::AddPartnerAttributes(const MarketingAttributes& attributes) {
    for (const auto& [key, value] : attributes)
        m_Adapter.AddPartnerAttribute(key, value);
}

void MarketingManager::TrackEvent(const std::string& eventName) {
    if (const auto token = FindToken(eventName))
        m_Adapter.TrackEvent(*token);
}

void MarketingManager::TrackEvent(const std::string& eventName, MarketingEvent& eventData) {
    if (const auto token = FindToken(eventName)) {
        // Writes into the caller's object, replacing whatever token it held; an unknown event name
        // leaves the object untouched.
        eventData.Token = *token;
        m_Adapter.TrackEvent(eventData);
    }
}

void MarketingManager::TrackAdvertisingImpression(MarketingAdvertisingSource source, const std::string& payload) {
    if (CheckInited())
        m_Adapter.TrackAdvertisingImpression(source, payload);
}

bool MarketingManager::CheckInited() const {
    if (!m_Inited)
        m_Logger.Information("No inited");
    return m_Inited;
}

std::optional<std::string> MarketingManager::FindToken(const std::string& eventName) const {
    if (!CheckInited())
        return std::nullopt;
    if (const auto found = m_EventTokens.find(eventName); found != m_EventTokens.end())
        return found->second;
    m_Logger.Warning("Event '{EventName}' no configured", eventName);
    return std::nullopt;
}

} // namespace tavrin::pelk
