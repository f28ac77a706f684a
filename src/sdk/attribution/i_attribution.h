#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tavrin::sdk {

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributionReport {
    std::string Adid, Network, Adgroup, Campaign, Creative, ClickLabel, TrackerName, TrackerToken;
};

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Error };

struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Production;
    AttributionLogLevel LogLevel = AttributionLogLevel::Error;
    bool AllowSuppressLogLevel = false;
    bool SendInBackground = false;
    bool EventBuffering = false;
    bool LaunchDeferredDeeplink = false;
    bool HandleSKAdNetwork = true;
    std::optional<std::string> FacebookAppId;
    std::function<void(const std::string& link)> OnDeferredDeeplink;
    std::function<void(const AttributionReport&)> OnAttributionChanged;
};

struct AttributionEvent {
    std::string Token;
    std::optional<std::string> CallbackId;
    std::optional<std::string> TransactionId;
    std::optional<double> Revenue;
    std::string Currency; ///< Of the revenue.
    AttributionParameters CallbackParameters;
    AttributionParameters PartnerParameters;
};

/// The attribution service. It does nothing by itself until `Start`, and calls back on the main thread.
class IAttribution {
public:
    /// Session parameters go along with everything that is sent, to the maker's callback or to partners.
    enum class Audience { Callback, Partner };

    virtual ~IAttribution() = default;

    virtual void RequestGoogleAdId(std::function<void(const std::string&)> onReceived) = 0;
    virtual void ReadOaid() = 0;
    virtual void Start(AttributionConfig config) = 0;

    /// The service's id of this installation; none until it has assigned one.
    virtual std::optional<std::string> GetAdid() const = 0;
    virtual std::optional<std::string> GetAmazonAdId() const = 0;

    virtual void AddSessionParameter(Audience audience, const std::string& key, const std::string& value) = 0;
    virtual void RemoveSessionParameter(Audience audience, const std::string& key) = 0;
    virtual void ResetSessionParameters(Audience audience) = 0;
    virtual void SetDeviceToken(const std::string& token) = 0;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const std::string& source, const std::string& payload) = 0;
    virtual void TrackThirdPartySharing(const std::string& partner, const AttributionParameters& options) = 0;
};

} // namespace tavrin::sdk
