#pragma once

#include "analytics/conversion/skadnetwork.h"
#include "analytics/pipeline/analytics_manager.h"
#include "analytics/tracking/ads_types.h"

namespace tavrin::cindra {

/// Turns ad views into conversion events and reports each new conversion value to the event-log collector.
/// The game does not create one, since its platform has no conversion values.
class SkadNetworkController : public QObject {
public:
    SkadNetworkController(IAnalyticsTarget& analyticsTarget, IAnalyticsManager& analyticsManager,
                          skad::SKAdNetwork::Controller platform = std::make_unique<skad::StateControllerStub>());

    void TrackAds(AdsType adsType);

private:
    void LogConversionValue(int value);

    IAnalyticsManager& m_AnalyticsManager;
    skad::SKAdNetwork m_Network;
};

} // namespace tavrin::cindra
