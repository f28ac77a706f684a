/*
 * Reports the app's start, pauses and resumes, the start-up of its services, the update and
 * privacy popups, support links, the answer on tracking and errors. The methods keep no state and
 * pass a name and parameters to SendTrack, except for the two IDFA answers, which call LogEvent
 * directly.
 */
#include "analytics/catalogue/analytic_events_constants.h"
#include "analytics/catalogue/analytic_parameters_constants.h"
#include "analytics/catalogue/tracking_manager.h"

namespace tavrin::cindra {

using namespace tracking;
namespace events = AnalyticEventsConstants;
namespace params = AnalyticParametersConstants;

void TrackingManager::TrackAppStart() {
    SendTrack(events::AppStart);
}

void TrackingManager::TrackInitApp() {
    SendTrack(events::AppInitComplete);
}

// One callback covers both directions: true sends the unpaused event and false the paused one.
void TrackingManager::TrackGameScreenReappear(bool isFocus) {
    SendTrack(isFocus ? events::AppUnpaused : events::AppPaused);
}

void TrackingManager::TrackInitModules(Module module) {
    SendTrack(events::ServiceInitStart, {Text(params::ServiceName, params::GetModule(module))});
}

void TrackingManager::TrackModulesInited(Module module) {
    SendTrack(events::ServiceInitComplete, {Text(params::ServiceName, params::GetModule(module))});
}

void TrackingManager::TrackUpdatePopupOpen(std::string_view version) {
    SendTrack(events::AppUpdateOpen, {Text(params::UpdateVersion, version)});
}

// Closing the popup is reported as a click on "later", so a close for another reason should not be
// routed here.
void TrackingManager::TrackUpdatePopupClose(std::string_view version) {
    SendTrack(events::AppUpdateLaterClick, {Text(params::UpdateVersion, version)});
}

void TrackingManager::TrackUpdatePopupLinkClick(std::string_view version) {
    SendTrack(events::AppUpdateStoreClick, {Text(params::UpdateVersion, version)});
}

void TrackingManager::TrackPrivacyPolicyPopupOpen() {
    SendTrack(events::PrivacyPolicyOpen);
}

void TrackingManager::TrackPrivacyPolicyPopupClose() {
    SendTrack(events::PrivacyPolicyOkClick);
}

void TrackingManager::TrackPrivacyPolicyPopupLinkClick() {
    SendTrack(events::PrivacyPolicyLinkClick);
}

// The restart count of the current deck goes along, which ties the request for help to the state
// of play.
void TrackingManager::TrackOpenFaq(int restartCount) {
    SendTrack(events::SupportUseFaq, {Integer(params::DeckRestartCount, restartCount)});
}

void TrackingManager::TrackOpenContactUs(int restartCount) {
    SendTrack(events::SupportUseContactUs, {Integer(params::DeckRestartCount, restartCount)});
}

// Goes straight to LogEvent, so the network status is not recorded for this event.
// TrackIdfaDecline does the same.
void TrackingManager::TrackIdfaAuthorize() {
    LogEvent(events::TrackingAuthorized, "", {});
}

void TrackingManager::TrackIdfaDecline() {
    LogEvent(events::TrackingDenied, "", {});
}

void TrackingManager::TrackSkadNetworkChange(int value) {
    SendTrack(params::SkadNetworkChange, {Text(events::SkadNetworkChange, std::to_string(value))});
}

// The third argument gives the log line a text of its own in place of the two parameters, which
// still go out with the event. Leaving it out would yield std::nullopt and put the whole stack
// trace in the log.
void TrackingManager::TrackErrorEvent(std::string_view condition, std::string_view stacktrace) {
    SendTrack(events::ErrorEvent, {Text(params::Condition, condition), Text(params::Stacktrace, stacktrace)}, "");
}

} // namespace tavrin::cindra
