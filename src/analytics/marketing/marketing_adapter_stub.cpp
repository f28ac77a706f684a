#include "analytics/marketing/marketing_adapter_stub.h"

#include <QSysInfo>

#include <nlohmann/json.hpp>

namespace tavrin::pelk {
namespace {

using nlohmann::ordered_json;

ordered_json ToJson(const MarketingAttributes& attributes) {
    return ordered_json::object_t(attributes.begin(), attributes.end());
}

ordered_json ToJson(const MarketingEvent& event) {
    return {{"Id", event.Id},
            {"Token", event.Token},
            {"TransactionId", event.TransactionId},
            {"Currency", event.Currency},
            {"Revenue", event.Revenue ? ordered_json(*event.Revenue) : ordered_json()},
            {"Attributes", ToJson(event.Attributes)},
            {"PartnerAttributes", ToJson(event.PartnerAttributes)}};
}

const char* ToText(bool flag) {
    return flag ? "True" : "False";
}

// The install key logs in, as a token does, so its value stays out of the log.
std::string_view LoggedValue(const std::string& key, const std::string& value) {
    return key == MarketingCoreAttributeKeys::ClientInstallKey ? std::string_view() : value;
}

} // namespace

void MarketingAdapterStub::Init(const MarketingConfig&, const std::string&) {
    m_Logger.Information("Init");
    if (SendStubAttributionOnInit) {
        emit OnAttributionChanged({.adid = "stub-marketing-id",
                                   .network = "stub-network",
                                   .adgroup = "stub-group",
                                   .campaign = "stub-campaign",
                                   .creative = "stub-creative",
                                   .clickLabel = "stub-click-label",
                                   .trackerName = "stub-tracker-name",
                                   .trackerToken = "stub-tracker-token"});
    }
    if (SendStubDeeplinkOnInit)
        emit OnDeferredDeeplink("StubDeeplinkUrl");
}

std::optional<std::string> MarketingAdapterStub::GetMarketingId() const {
    return "stub-marketing-id";
}

std::optional<std::string> MarketingAdapterStub::GetAdvertisingId() const {
    return "FAKE_ADVERTISING_ID_" + QSysInfo::machineUniqueId().toStdString();
}

void MarketingAdapterStub::AddAttribute(const std::string& key, const std::string& value) {
    m_Logger.Information("Add attribute '{Key}'='{Value}'", key, LoggedValue(key, value));
}

void MarketingAdapterStub::RemoveAttribute(const std::string& key) {
    m_Logger.Information("Remove attribute '{Key}'", key);
}

void MarketingAdapterStub::SetAttribute(const std::string& key, const std::string& value) {
    m_Logger.Information("Set attribute '{Key}'='{Value}'", key, LoggedValue(key, value));
}

void MarketingAdapterStub::RemoveAttributes() {
    m_Logger.Information("Reset attributes");
}

void MarketingAdapterStub::AddPartnerAttribute(const std::string& key, const std::string& value) {
    m_Logger.Information("Add partner attribute '{Key}'='{Value}'", key, LoggedValue(key, value));
}

void MarketingAdapterStub::RemovePartnerAttribute(const std::string& key) {
    m_Logger.Information("Remove partner attribute '{Key}'", key);
}

void MarketingAdapterStub::RemovePartnerAttributes() {
    m_Logger.Information("Reset partner attributes");
}

// The token is a secret.
void MarketingAdapterStub::SetDevicePushToken(const std::string&) {
    m_Logger.Information("Set device push token");
}

void MarketingAdapterStub::TrackEvent(const std::string& eventToken) {
    m_Logger.Information("Tracked advertising event token '{Token}'", eventToken);
}

void MarketingAdapterStub::TrackEvent(const MarketingEvent& eventData) {
    m_Logger.Information("Tracked advertising event '{Event}'", ToJson(eventData));
}

void MarketingAdapterStub::TrackAdvertisingImpression(MarketingAdvertisingSource source, const std::string& payload) {
    m_Logger.Information("Tracked advertising impression, source: '{0}', payload: '{1}'", source, payload);
}

void MarketingAdapterStub::TrackConsent(const MarketingConsentModel& consent) {
    m_Logger.Information("Tracked consent, isEea: '{0}', isAdPersonalizationEnabled: '{1}', isAdUserDataEnabled: '{2}'",
                         ToText(consent.IsEea), ToText(consent.IsAdPersonalizationEnabled),
                         ToText(consent.IsAdUserDataEnabled));
}

} // namespace tavrin::pelk
