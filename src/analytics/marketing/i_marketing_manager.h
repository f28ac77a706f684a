#pragma once

#include "analytics/marketing/marketing_types.h"

#include <QObject>

namespace tavrin::pelk {

/// The front of the attribution service. Before `Init`, events and impressions are dropped and the rest is passed on.
class IMarketingManager : public QObject {
    Q_OBJECT

public:
    virtual bool Inited() const = 0;
    /// The latest report.
    virtual const std::optional<MarketingAttribution>& AttributionData() const = 0;

    /// Only the first call counts.
    virtual void Init(MarketingConfig config) = 0;

    /// None until the service has given one.
    virtual std::optional<std::string> GetMarketingId() const = 0;
    virtual std::optional<std::string> GetAdvertisingId() const = 0;

    virtual void AddAttribute(const std::string& key, const std::string& value) = 0;
    virtual void RemoveAttribute(const std::string& key) = 0;
    virtual void SetAttribute(const std::string& key, const std::string& value) = 0;
    virtual void AddAttributes(const MarketingAttributes& attributes) = 0;
    virtual void RemoveAttributes() = 0;

    virtual void AddPartnerAttribute(const std::string& key, const std::string& value) = 0;
    virtual void RemovePartnerAttribute(const std::string& key) = 0;
    virtual void AddPartnerAttributes(const MarketingAttributes& attributes) = 0;
    virtual void RemovePartnerAttributes() = 0;

    virtual void SetDevicePushToken(const std::string& token) = 0;

    /// A name for which the marketing settings hold no token is only warned about.
    virtual void TrackEvent(const std::string& eventName) = 0;
    /// Writes the name's token into `eventData`.
    virtual void TrackEvent(const std::string& eventName, MarketingEvent& eventData) = 0;
    virtual void TrackAdvertisingImpression(MarketingAdvertisingSource source, const std::string& payload) = 0;
    virtual void TrackConsent(const MarketingConsentModel& consent) = 0;

signals:
    void OnAttributionChanged(const tavrin::pelk::MarketingAttribution& attribution);
    void OnDeferredDeeplink(const std::string& link);
};

} // namespace tavrin::pelk
