#include "analytics/pipeline/report_data.h"

#include "analytics/pipeline/analytics_parameters.h"
#include "diagnostics/debug_config/debug_config_item.h"
#include "engine/app_info.h"

namespace tavrin::cindra {
namespace {

using nlohmann::ordered_json;
namespace keys = AnalyticsParameters;

ordered_json EventUserStateData(const IAnalyticsContext& context) {
    return {{"id", context.GetParameterOrEmpty(keys::UserId)}};
}

ordered_json EventData(const AnalyticsEvent& event, const IAnalyticsContext& context) {
    ordered_json params;
    for (const char* key : {keys::Idfa, keys::Udid, keys::Idfv, keys::AppVersion, keys::OsVersion, keys::DeviceModel})
        params[key] = context.GetParameterOrEmpty(key);
    // The global context keeps the inventory name under its key of the debug configuration.
    params[keys::DeviceInventoryName] = context.GetParameterOrEmpty(pelk::DebugConfigSharedKeys::DeviceInventoryName);
    for (const auto& [key, value] : event.Parameters())
        params[key] = value;

    // To the collector the user is the installation; the server's id of the player is its state.
    return {{"event", event.Name()},
            {"time", event.Time().toMSecsSinceEpoch()},
            {"user_id", context.GetParameterOrEmpty(keys::ClientInstallKey)},
            {"params", std::move(params)},
            {"user_state", EventUserStateData(context)}};
}

} // namespace

ReportData::ReportData(std::span<const AnalyticsEvent> events, const IAnalyticsContext& context)
    : Platform(app_info::Platform == "Android" ? "android" : "ios") {
    for (const auto& event : events)
        Docs.push_back(EventData(event, context));
}

WebFields ReportData::ToForm() const {
    return {{"game", Game},
            {"platform", Platform},
            {"docs", Docs.dump(-1, ' ', false, ordered_json::error_handler_t::replace)}};
}

} // namespace tavrin::cindra
