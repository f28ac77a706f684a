#pragma once

#include "analytics/marketing/i_marketing_adapter.h"
#include "sdk/attribution/i_attribution.h"

namespace tavrin::pelk {

struct AdjustAdapterConfig {
    bool EventBuffering = false;
    bool SendInBackground = false;
    bool LaunchDeferredDeeplink = true;
    bool DisableSKAdNetwork = true;
};

/// Maps the marketing manager's operations onto the attribution SDK.
class AdjustMarketingAdapter final : public IMarketingAdapter {
public:
    explicit AdjustMarketingAdapter(sdk::IAttribution& sdk, AdjustAdapterConfig config = {})
        : m_Sdk(sdk), m_Config(config) {}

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

    void TrackEvent(const std::string& eventToken) override;
    void TrackEvent(const MarketingEvent& eventData) override;
    void TrackAdvertisingImpression(MarketingAdvertisingSource source, const std::string& payload) override;
    void TrackConsent(const MarketingConsentModel& consent) override;

private:
    void RequestGoogleAdId();
    sdk::AttributionConfig MakeSdkConfig(const MarketingConfig& config, const std::string& platformToken);

    sdk::IAttribution& m_Sdk;
    AdjustAdapterConfig m_Config;
    MarketingPlatform m_Platform = MarketingPlatform::None;
    std::optional<std::string> m_GoogleAdId;
};

} // namespace tavrin::pelk
