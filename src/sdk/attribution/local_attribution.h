#pragma once

#include "sdk/attribution/i_attribution.h"
#include "sdk/journal/journal.h"

#include <QObject>

namespace tavrin::sdk {

/// Writes each call to the journal "attribution" and sends nothing. After `Start` it delivers the attribution and the
/// deep link that the settings section "attribution" names, if any; with "fail" set the service is never reached.
class LocalAttribution final : public QObject, public IAttribution {
public:
    void RequestGoogleAdId(std::function<void(const std::string&)> onReceived) override;
    void ReadOaid() override;
    void Start(AttributionConfig config) override;

    std::optional<std::string> GetAdid() const override;
    std::optional<std::string> GetAmazonAdId() const override { return std::nullopt; }

    void AddSessionParameter(Audience audience, const std::string& key, const std::string& value) override;
    void RemoveSessionParameter(Audience audience, const std::string& key) override;
    void ResetSessionParameters(Audience audience) override;
    void SetDeviceToken(const std::string& token) override;

    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const std::string& source, const std::string& payload) override;
    void TrackThirdPartySharing(const std::string& partner, const AttributionParameters& options) override;

private:
    void Answer(const AttributionConfig& config) const;

    Journal m_Journal{"attribution"};
};

} // namespace tavrin::sdk
