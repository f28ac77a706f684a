#include "analytics/conversion/skad_network_controller.h"

#include "analytics/pipeline/analytics_parameters.h"
#include "engine/resources.h"

namespace tavrin::cindra {

SkadNetworkController::SkadNetworkController(IAnalyticsTarget& analyticsTarget, IAnalyticsManager& analyticsManager,
                                             skad::SKAdNetwork::Controller platform)
    : m_AnalyticsManager(analyticsManager),
      m_Network(LoadTextResource("SkAdNetwork/SkAdNetworkConfig").value_or(""), std::move(platform)) {
    m_AnalyticsManager.AddAnalyticsTarget(analyticsTarget);
    m_Network.OnConversionValueChanged(*this, [this](int value) { LogConversionValue(value); });
}

void SkadNetworkController::TrackAds(AdsType adsType) {
    if (adsType == AdsType::Banner)
        m_Network.ApplyEvent("ad_view_banner", 1);
    else if (adsType == AdsType::Interstitial || adsType == AdsType::Rewarded)
        m_Network.ApplyEvent("ad_view_rewarded_or_interstitial", 1);
}

void SkadNetworkController::LogConversionValue(int value) {
    AnalyticsEvent event("conversion_value:changed");
    event.SetParameter(AnalyticsParameters::Value, std::to_string(value));
    m_AnalyticsManager.LogEvent(event);
}

} // namespace tavrin::cindra
