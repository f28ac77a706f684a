/*
 * Journals attribution calls and plays the service's replies from the settings. `Start` records
 * the configuration and posts `Answer`, which makes sure the installation has an id and then runs
 * the callbacks that have something to report. The id lives in the preferences, not in the object,
 * so `GetAdid` and `Answer` share it through there.
 */
#include "sdk/attribution/local_attribution.h"

#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/task.h"

namespace tavrin::sdk {
namespace {

using nlohmann::ordered_json;

// Changing this key orphans the id stored under it, and the next answered `Start` would assign a
// new one.
constexpr char AdidKey[] = "sdk.attribution.adid";

template <class T = std::string>
T Setting(const std::string& key) {
    return Settings::Instance().Get<T>("attribution", key);
}

const char* ToText(IAttribution::Audience audience) {
    return audience == IAttribution::Audience::Callback ? "callback" : "partner";
}

// The list may repeat a key, but the object keeps one entry for it, with the last value.
ordered_json ToJson(const AttributionParameters& parameters) {
    auto json = ordered_json::object();
    for (const auto& [key, value] : parameters)
        json[key] = value;
    return json;
}

// None becomes null, so the key still appears in the entry. The parentheses matter: with braces,
// the JSON library may wrap the value in an array.
template <class T>
ordered_json ToJson(const std::optional<T>& value) {
    return value ? ordered_json(*value) : ordered_json();
}

} // namespace

void LocalAttribution::RequestGoogleAdId(std::function<void(const std::string&)> onReceived) {
    // The setting is read when the posted call runs, not when the id is requested. `onReceived`
    // must hold a function, since calling an empty one throws.
    Post(*this, [onReceived = std::move(onReceived)] { onReceived(Setting("advertisingId")); });
}

void LocalAttribution::ReadOaid() {
    m_Journal.Append({{"call", "ReadOaid"}});
}

void LocalAttribution::Start(AttributionConfig config) {
    m_Journal.Append({{"call", "Start"},
                      {"appToken", config.AppToken},
                      {"environment", config.Environment == AttributionEnvironment::Sandbox ? "sandbox" : "production"},
                      {"logLevel", config.LogLevel == AttributionLogLevel::Verbose ? "verbose" : "error"},
                      {"allowSuppressLogLevel", config.AllowSuppressLogLevel},
                      {"sendInBackground", config.SendInBackground},
                      {"eventBuffering", config.EventBuffering},
                      {"launchDeferredDeeplink", config.LaunchDeferredDeeplink},
                      {"handleSKAdNetwork", config.HandleSKAdNetwork},
                      {"facebookAppId", ToJson(config.FacebookAppId)}});
    // The journal entry is complete by now, which lets the configuration be moved into the posted
    // call. With "fail" set, no id is assigned and neither callback runs.
    if (!Setting<bool>("fail"))
        Post(*this, [this, config = std::move(config)] { Answer(config); });
}

void LocalAttribution::Answer(const AttributionConfig& config) const {
    // Comes before the report, which dereferences `GetAdid()` unchecked, and before the callbacks,
    // which can then read the id themselves. An existing id is kept.
    if (!GetAdid())
        Preferences::Instance().SetString(AdidKey, NewGuid());

    const AttributionReport report{.Adid = *GetAdid(),
                                   .Network = Setting("network"),
                                   .Adgroup = Setting("adgroup"),
                                   .Campaign = Setting("campaign"),
                                   .Creative = Setting("creative"),
                                   .ClickLabel = Setting("clickLabel"),
                                   .TrackerName = Setting("trackerName"),
                                   .TrackerToken = Setting("trackerToken")};
    // Either a network or a campaign is enough: an empty network with campaign "spring" is
    // reported, while a creative alone is not.
    if (config.OnAttributionChanged && !(report.Network.empty() && report.Campaign.empty()))
        config.OnAttributionChanged(report);
    // Runs after the attribution callback, so a receiver of both learns the source before the
    // link.
    if (const auto link = Setting("deferredDeeplink"); config.OnDeferredDeeplink && !link.empty())
        config.OnDeferredDeeplink(link);
}

std::optional<std::string> LocalAttribution::GetAdid() const {
    // An empty string means that no id has been assigned, so callers see none instead of an empty
    // id.
    const auto adid = Preferences::Instance().GetString(AdidKey);
    return adid.empty() ? std::nullopt : std::optional(adid);
}

void LocalAttribution::AddSessionParameter(Audience audience, const std::string& key, const std::string& value) {
    m_Journal.Append({{"call", "AddSessionParameter"}, {"for", ToText(audience)}, {"key", key}, {"value", value}});
}

void LocalAttribution::RemoveSessionParameter(Audience audience, const std::string& key) {
    m_Journal.Append({{"call", "RemoveSessionParameter"}, {"for", ToText(audience)}, {"key", key}});
}

void LocalAttribution::ResetSessionParameters(Audience audience) {
    m_Journal.Append({{"call", "ResetSessionParameters"}, {"for", ToText(audience)}});
}

// Whoever holds the token can send to the device, so it stays out of the journal.
void LocalAttribution::SetDeviceToken(const std::string&) {
    m_Journal.Append({{"call", "SetDeviceToken"}});
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    // Optional parts are added only when present, so a missing key means the event did not carry
    // it.
    ordered_json entry{{"call", "TrackEvent"}, {"token", event.Token}};
    if (event.CallbackId)
        entry["callbackId"] = *event.CallbackId;
    if (event.TransactionId)
        entry["transactionId"] = *event.TransactionId;
    // Tests for presence, not for the amount, so a revenue of 0 is still written. 4.99 in EUR
    // becomes {"amount": 4.99, "currency": "EUR"}; a currency without revenue is dropped.
    if (event.Revenue)
        entry["revenue"] = {{"amount", *event.Revenue}, {"currency", event.Currency}};
    if (!event.CallbackParameters.empty())
        entry["callbackParameters"] = ToJson(event.CallbackParameters);
    if (!event.PartnerParameters.empty())
        entry["partnerParameters"] = ToJson(event.PartnerParameters);
    m_Journal.Append(entry);
}

void LocalAttribution::TrackAdRevenue(const std::string& source, const std::string& payload) {
    // The payload is journaled as one string, so JSON inside it appears escaped and not as nested
    // values.
    m_Journal.Append({{"call", "TrackAdRevenue"}, {"source", source}, {"payload", payload}});
}

void LocalAttribution::TrackThirdPartySharing(const std::string& partner, const AttributionParameters& options) {
    m_Journal.Append({{"call", "TrackThirdPartySharing"}, {"partner", partner}, {"options", ToJson(options)}});
}

} // namespace tavrin::sdk
