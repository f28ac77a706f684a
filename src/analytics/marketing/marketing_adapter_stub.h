/*
 * Declares an adapter that MarketingManager can drive in place of one that talks to an attribution
 * service. The manager connects to the adapter's signals in its constructor and calls Init later,
 * so a signal raised from Init already has a listener. The two public flags are plain fields, off
 * unless the owner sets them.
 */
#pragma once

#include "analytics/marketing/i_marketing_adapter.h"
#include "platform/core/logging/log_manager.h"

namespace tavrin::pelk {

/// Logs every call, for a build that has no attribution service.
class MarketingAdapterStub final : public IMarketingAdapter {
public:
    bool SendStubAttributionOnInit = false;
    bool SendStubDeeplinkOnInit = false;

    void Init(const MarketingConfig& config, const std::string& platformToken) override;

    std::optional<std::string> GetMarketingId() const override;
    std::optional<std::string> GetAdvertisingId() const override;

    void AddAttribute(const std::string& key, const std::string& value) override;
    void RemoveAttribute(const std::string& key) override;
    void SetAttribute(const std::string& key, const std::string& value) override;
    void RemoveAttributes() override;
    void AddPartnerAttribute(const std::string& key, const std::string& value) override;
    void RemovePartnerAttribute(const std::string& key) override;
    void RemovePartnerAttributes() override;
    void SetDevicePushToken(const std::string& token) override;

    // MarketingManager passes the token it has looked up, not the game's name for the event.
    void TrackEvent(const std::string& eventToken) override;
    void TrackEvent(const MarketingEvent& eventData) override;
    void TrackAdvertisingImpression(MarketingAdvertisingSource source, const std::string& payload) override;
    void TrackConsent(const MarketingConsentModel& consent) override;

private:
    // Shares its channel with MarketingManager and MarketingSettings.
    Logger m_Logger = LogManager::ForChannel(MarketingConstants::ChanelName);
};

} // namespace tavrin::pelk
