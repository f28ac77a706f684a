/*
 * Puts a thin layer between the game and an IMarketingAdapter. Most operations go straight
 * through, while the manager itself adds a one-time start, the lookup of tokens by event name and
 * a copy of the latest attribution. TrackEvent and TrackAdvertisingImpression are held back until
 * Init has been called; attributes, ids, the push token and consent are passed on at any time.
 */
#pragma once

#include "analytics/marketing/i_marketing_adapter.h"
#include "analytics/marketing/i_marketing_manager.h"
#include "analytics/marketing/marketing_settings.h"
#include "platform/core/logging/log_manager.h"

#include <functional>
#include <map>

namespace tavrin::pelk {

class MarketingManager final : public IMarketingManager {
public:
    using SettingsLoader = std::function<std::optional<MarketingSettings>()>;

    // The loader runs inside the first Init, not here, so a manager can be built before settings
    // can be read. Passing another loader replaces the resource file.
    explicit MarketingManager(IMarketingAdapter& adapter, SettingsLoader loadSettings = &MarketingSettings::Load);

    bool Inited() const override { return m_Inited; }
    // Empty until the adapter first reports an attribution. The reference is to the live field, so
    // a later report changes what the caller sees through it.
    const std::optional<MarketingAttribution>& AttributionData() const override { return m_AttributionData; }

    void Init(MarketingConfig config) override;

    std::optional<std::string> GetMarketingId() const override { return m_Adapter.GetMarketingId(); }
    std::optional<std::string> GetAdvertisingId() const override { return m_Adapter.GetAdvertisingId(); }

    void AddAttribute(const std::string& key, const std::string& value) override { m_Adapter.AddAttribute(key, value); }
    void RemoveAttribute(const std::string& key) override { m_Adapter.RemoveAttribute(key); }
    void SetAttribute(const std::string& key, const std::string& value) override { m_Adapter.SetAttribute(key, value); }
    void AddAttributes(const MarketingAttributes& attributes) override;
    void RemoveAttributes() override { m_Adapter.RemoveAttributes(); }

    void AddPartnerAttribute(const std::string& key, const std::string& value) override {
        m_Adapter.AddPartnerAttribute(key, value);
    }
    void RemovePartnerAttribute(const std::string& key) override { m_Adapter.RemovePartnerAttribute(key); }
    void AddPartnerAttributes(const MarketingAttributes& attributes) override;
    void RemovePartnerAttributes() override { m_Adapter.RemovePartnerAttributes(); }

    void SetDevicePushToken(const std::string& token) override { m_Adapter.SetDevicePushToken(token); }

    void TrackEvent(const std::string& eventName) override;
    void TrackEvent(const std::string& eventName, MarketingEvent& eventData) override;
    void TrackAdvertisingImpression(MarketingAdvertisingSource source, const std::string& payload) override;
    void TrackConsent(const MarketingConsentModel& consent) override { m_Adapter.TrackConsent(consent); }

private:
    // Both log why nothing can be sent.
    bool CheckInited() const;
    // None covers two cases: Init has not been called, or the name is not in the table.
    std::optional<std::string> FindToken(const std::string& eventName) const;

    // Not owned; it must outlive the manager.
    IMarketingAdapter& m_Adapter;
    SettingsLoader m_LoadSettings;
    bool m_Inited = false;
    std::optional<MarketingAttribution> m_AttributionData;
    // From the game's event name to the service's token, filled during Init.
    std::map<std::string, std::string> m_EventTokens;
    Logger m_Logger = LogManager::ForChannel(MarketingConstants::ChanelName);
};

} // namespace tavrin::pelk
