#pragma once

#include "analytics/marketing/marketing_types.h"

#include <QObject>

namespace tavrin::pelk {

/// One attribution SDK. It knows events only by their tokens.
class IMarketingAdapter : public QObject {
    Q_OBJECT

public:
    virtual void Init(const MarketingConfig& config, const std::string& platformToken) = 0;

    virtual std::optional<std::string> GetMarketingId() const = 0;
    virtual std::optional<std::string> GetAdvertisingId() const = 0;

    virtual void AddAttribute(const std::string& key, const std::string& value) = 0;
    virtual void RemoveAttribute(const std::string& key) = 0;
    virtual void SetAttribute(const std::string& key, const std::string& value) = 0;
    virtual void RemoveAttributes() = 0;
    virtual void AddPartnerAttribute(const std::string& key, const std::string& value) = 0;
    virtual void RemovePartnerAttribute(const std::string& key) = 0;
    virtual void RemovePartnerAttributes() = 0;
    virtual void SetDevicePushToken(const std::string& token) = 0;

    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackEvent(const MarketingEvent& eventData) = 0;
    virtual void TrackAdvertisingImpression(MarketingAdvertisingSource source, const std::string& payload) = 0;
    virtual void TrackConsent(const MarketingConsentModel& consent) = 0;

signals:
    void OnAttributionChanged(const tavrin::pelk::MarketingAttribution& attribution);
    void OnDeferredDeeplink(const std::string& link);
};

} // namespace tavrin::pelk
