/*
 * Reports the life of an ad, from query to close, and the money it earns. Event methods build the
 * ad's type and reason with Ad(), add cross-promotion data where the event has it, and pass the
 * result to SendTrack. Revenue leaves that path: its report is put together by hand and given
 * straight to m_Analytics under two event names. InitAdvertisingController sends nothing and just
 * stores the ad source.
 */
#include "analytics/catalogue/analytic_events_constants.h"
#include "analytics/catalogue/analytic_parameters_constants.h"
#include "analytics/catalogue/tracking_manager.h"
#include "analytics/pipeline/analytics_context.h"
#include "analytics/pipeline/analytics_parameters.h"
#include "platform/advertising/ad_revenue.h"

namespace tavrin::cindra {

using namespace tracking;
namespace events = AnalyticEventsConstants;
namespace params = AnalyticParametersConstants;

namespace {

using OptionalText = ITrackingManager::OptionalText;

// Each parameter with the key under which the ad network reports it.
constexpr std::pair<const char*, const char*> ImpressionFields[]{
    {params::ImprCurrency, "Currency"},
    {params::ImprId, "ImpressionId"},
    {params::ImprNetworkPlacementId, "NetworkPlacementId"},
    {params::ImprAdgroupId, "AdGroupId"},
    {params::ImprAppVersion, "AppVersion"},
    {params::ImprAdgroupPriority, "AdGroupPriority"},
    {params::ImprAdunitFormat, "AdUnitFormat"},
    {params::ImprAdunitName, "AdUnitName"},
    {params::ImprAdgroupType, "AdGroupType"},
    {params::ImprNetworkName, "NetworkName"},
    {params::ImprPrecision, "Precision"},
    {params::ImprPublisherRevenue, "PublisherRevenue"},
    {params::ImprCountry, "Country"},
    {params::ImprAdgroupName, "AdGroupName"},
    {params::ImprAdunitId, "AdUnitId"},
};

// The type's name is lowered, while the reason gets its text from a lookup in params. Both
// overloads return the type first and the reason second, under the same two keys, so events about
// loading and showing can be compared.
Parameters Ad(AdsType type, AdsLoadReason reason) {
    return {Text(params::AdType, Lower(NameOf(type))), Text(params::Reason, params::AdsLoadReason(reason))};
}

Parameters Ad(AdsType type, AdsReason reason) {
    return {Text(params::AdType, Lower(NameOf(type))), Text(params::Reason, params::AdsReason(reason))};
}

// The name is extracted from the project id, so one argument fills two parameters. Without an id
// the name is extracted from an empty text and the id goes out as std::nullopt. Spelling out
// OptionalText gives both branches of the conditional a common type.
Parameters CrossPromo(OptionalText link, OptionalText projectId) {
    return {Text(params::CrossPromoAdId, link),
            Text(params::CrossPromoProject, ExtractCrossPromoProjectName(projectId.value_or(""))),
            Text(params::CrossPromoProjectId, projectId ? OptionalText(Lower(*projectId)) : std::nullopt)};
}

// Chosen when the project is known as an enum value. There is no id to send then, so this returns
// two parameters where the other overload returns three.
Parameters CrossPromo(OptionalText link, CrossPromoProject project) {
    return {Text(params::CrossPromoAdId, link), Text(params::CrossPromoProject, Lower(NameOf(project)))};
}

} // namespace

// Stores an address and takes no ownership, so the controller must outlive its use here. A later
// call replaces the earlier one.
void TrackingManager::InitAdvertisingController(const IAdsTrackingSource& advertisingController) {
    m_AdPolicy = &advertisingController;
}

void TrackingManager::TrackAdvertisingInited() {
    SendTrack(events::GameAdInitAdapter);
}

void TrackingManager::TrackAdsLoad(AdsType type, AdsLoadReason reason) {
    SendTrack(events::GameAdQuery, Ad(type, reason));
}

// The error text is added after the two shared parameters and is passed on as received, without
// lowering or shortening.
void TrackingManager::TrackAdsLoadFailed(AdsType type, AdsLoadReason reason, std::string_view exeption) {
    SendTrack(events::GameAdLoadFailed, Ad(type, reason) + Parameters{Text(params::ErrorText, exeption)});
}

void TrackingManager::TrackAdsLoaded(AdsType type, AdsLoadReason reason) {
    SendTrack(events::GameAdLoaded, Ad(type, reason));
}

void TrackingManager::TrackAdsExpired(AdsType type, AdsLoadReason reason) {
    SendTrack(events::GameAdExpired, Ad(type, reason));
}

void TrackingManager::TrackAdsShow(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                                   OptionalText crossPromoProjectId) {
    SendTrack(events::GameAdShow, Ad(type, reason) + CrossPromo(crossPromoLink, crossPromoProjectId));
}

void TrackingManager::TrackAdsShowFailed(AdsType type, AdsReason reason) {
    SendTrack(events::GameAdShowFailed, Ad(type, reason));
}

void TrackingManager::TrackAdsShown(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                                    CrossPromoProject crossPromoProject) {
    SendTrack(events::GameAdShowFinish, Ad(type, reason) + CrossPromo(crossPromoLink, crossPromoProject));
}

void TrackingManager::TrackAdsClick(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                                    OptionalText crossPromoProjectId) {
    SendTrack(events::GameAdClick, Ad(type, reason) + CrossPromo(crossPromoLink, crossPromoProjectId));
}

void TrackingManager::TrackAdsClosed(AdsType type, AdsReason reason, OptionalText crossPromoLink,
                                     CrossPromoProject crossPromoProject) {
    SendTrack(events::GameAdWindowClosed, Ad(type, reason) + CrossPromo(crossPromoLink, crossPromoProject));
}

void TrackingManager::TrackAdsNoAvailable(AdsType type, AdsReason reason) {
    SendTrack(events::GameAdAbsentMessage, Ad(type, reason));
}

void TrackingManager::ImpressionTracked(AdsType type, AdsReason reason, const ImpressionData& impressionData) {
    Parameters own = Ad(type, reason);
    // The fields follow the type and reason in table order: 2 parameters from Ad() and 15 from the
    // table make 17. A new field needs just a new row in the table.
    for (const auto& [name, key] : ImpressionFields)
        own.push_back(Text(name, impressionData.at(key)));
    SendTrack(events::GameAdImpressionTracked, own);
}

void TrackingManager::AdRevenueEarned(const pelk::AdUnitRevenueEarnedEventData& data) {
    namespace keys = AnalyticsParameters;
    // The same amount goes out under two keys: revenue of 0.02 gives 0.02 for both Revenue and
    // Value. The date is in milliseconds since 1970 in UTC, so one second after that start is
    // 1000. Unlike in Ad(), the type's name is not lowered.
    Parameters report{Double(keys::Revenue, data.Revenue), Text(params::AdType, NameOf(data.AdType)),
                      Double(keys::Value, data.Revenue), Text(params::Currency, "USD"),
                      Integer(keys::Date, data.Date.toMSecsSinceEpoch())};
    // Since the shared parameters are not added to this report, the identifiers have to be copied
    // in here. Each keeps the key under which the context stores it.
    for (const char* key : {keys::Idfa, keys::Idfv, keys::Udid})
        report.push_back(Text(key, m_Context.GenericContext.GetParameterOrEmpty(key)));

    // Revenue goes out as it is, without the parameters that all other events share.
    m_Analytics.LogEvent(sdk::IAnalytics::EventAdImpression, report);
    // The identical report goes out a second time under another event name, so a total taken over
    // both events would count each payment twice.
    m_Analytics.LogEvent(params::AdRevenueGoogle, report);
}

} // namespace tavrin::cindra
