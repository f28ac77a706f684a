#include "analytics/marketing/adjust_marketing_adapter.h"

#include <QPointer>

#include <algorithm>

namespace tavrin::pelk {
namespace {

using Audience = sdk::IAttribution::Audience;

std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

// A line break in a name from the service would split each log line and event that carries it; the user record keeps
// it with spaces in its place, and so does the run that hears of it.
std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\r', ' ');
    std::ranges::replace(text, '\n', ' ');
    return text;
}

MarketingAttribution ToAttribution(const sdk::AttributionReport& report) {
    return {.adid = OnOneLine(report.Adid),
            .network = OnOneLine(report.Network),
            .adgroup = OnOneLine(report.Adgroup),
            .campaign = OnOneLine(report.Campaign),
            .creative = OnOneLine(report.Creative),
            .clickLabel = OnOneLine(report.ClickLabel),
            .trackerName = OnOneLine(report.TrackerName),
            .trackerToken = OnOneLine(report.TrackerToken)};
}

} // namespace

void AdjustMarketingAdapter::Init(const MarketingConfig& config, const std::string& platformToken) {
    setObjectName("AdjustAdapter");
    m_Platform = config.Platform;
    if (m_Platform == MarketingPlatform::Android)
        RequestGoogleAdId();
    if (config.ReadOaid)
        m_Sdk.ReadOaid();
    m_Sdk.Start(MakeSdkConfig(config, platformToken));
}

void AdjustMarketingAdapter::RequestGoogleAdId() {
    m_Sdk.RequestGoogleAdId([self = QPointer(this)](const std::string& id) {
        qInfo("[AdjustModule]: google advertising id received: %s", id.c_str());
        if (self)
            self->m_GoogleAdId = id;
    });
}

sdk::AttributionConfig AdjustMarketingAdapter::MakeSdkConfig(const MarketingConfig& config,
                                                             const std::string& platformToken) {
    sdk::AttributionConfig sdkConfig;
    sdkConfig.AppToken = platformToken;
    sdkConfig.Environment =
        config.DevMode ? sdk::AttributionEnvironment::Sandbox : sdk::AttributionEnvironment::Production;
    sdkConfig.LogLevel = config.DevMode ? sdk::AttributionLogLevel::Verbose : sdk::AttributionLogLevel::Error;
    sdkConfig.SendInBackground = m_Config.SendInBackground;
    sdkConfig.EventBuffering = m_Config.EventBuffering;
    sdkConfig.LaunchDeferredDeeplink = m_Config.LaunchDeferredDeeplink;
    sdkConfig.HandleSKAdNetwork = !m_Config.DisableSKAdNetwork;
    sdkConfig.FacebookAppId = UnlessEmpty(config.FacebookAppId);
    sdkConfig.OnDeferredDeeplink = [self = QPointer(this)](const std::string& link) {
        if (self)
            emit self->OnDeferredDeeplink(link);
    };
    sdkConfig.OnAttributionChanged = [self = QPointer(this)](const sdk::AttributionReport& report) {
        if (self)
            emit self->OnAttributionChanged(ToAttribution(report));
    };
    return sdkConfig;
}

std::optional<std::string> AdjustMarketingAdapter::GetMarketingId() const {
    return m_Sdk.GetAdid();
}

std::optional<std::string> AdjustMarketingAdapter::GetAdvertisingId() const {
    return m_Platform == MarketingPlatform::Amazon ? m_Sdk.GetAmazonAdId() : m_GoogleAdId;
}

void AdjustMarketingAdapter::AddAttribute(const std::string& key, const std::string& value) {
    m_Sdk.AddSessionParameter(Audience::Callback, key, value);
}

void AdjustMarketingAdapter::RemoveAttribute(const std::string& key) {
    m_Sdk.RemoveSessionParameter(Audience::Callback, key);
}

void AdjustMarketingAdapter::SetAttribute(const std::string& key, const std::string& value) {
    RemoveAttribute(key);
    AddAttribute(key, value);
}

void AdjustMarketingAdapter::RemoveAttributes() {
    m_Sdk.ResetSessionParameters(Audience::Callback);
}

void AdjustMarketingAdapter::AddPartnerAttribute(const std::string& key, const std::string& value) {
    m_Sdk.AddSessionParameter(Audience::Partner, key, value);
}

void AdjustMarketingAdapter::RemovePartnerAttribute(const std::string& key) {
    m_Sdk.RemoveSessionParameter(Audience::Partner, key);
}

void AdjustMarketingAdapter::RemovePartnerAttributes() {
    m_Sdk.ResetSessionParameters(Audience::Partner);
}

void AdjustMarketingAdapter::SetDevicePushToken(const std::string& token) {
    m_Sdk.SetDeviceToken(token);
}

void AdjustMarketingAdapter::TrackEvent(const std::string& eventToken) {
    sdk::AttributionEvent event;
    event.Token = eventToken;
    m_Sdk.TrackEvent(event);
}

void AdjustMarketingAdapter::TrackEvent(const MarketingEvent& eventData) {
    m_Sdk.TrackEvent({.Token = eventData.Token,
                      .CallbackId = UnlessEmpty(eventData.Id),
                      .TransactionId = UnlessEmpty(eventData.TransactionId),
                      .Revenue = eventData.Revenue,
                      .Currency = eventData.Currency,
                      .CallbackParameters = eventData.Attributes,
                      .PartnerParameters = eventData.PartnerAttributes});
}

void AdjustMarketingAdapter::TrackAdvertisingImpression(MarketingAdvertisingSource source, const std::string& payload) {
    if (source == MarketingAdvertisingSource::MoPub)
        m_Sdk.TrackAdRevenue("mopub", payload);
}

void AdjustMarketingAdapter::TrackConsent(const MarketingConsentModel& consent) {
    const auto digit = [](bool flag) { return flag ? "1" : "0"; };
    m_Sdk.TrackThirdPartySharing("google_dma", {{"eea", digit(consent.IsEea)},
                                                {"ad_personalization", digit(consent.IsAdPersonalizationEnabled)},
                                                {"ad_user_data", digit(consent.IsAdUserDataEnabled)}});
}

} // namespace tavrin::pelk
