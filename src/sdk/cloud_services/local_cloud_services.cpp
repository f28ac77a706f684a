/*
 * Reports whether cloud services are available, reading the setting after a turn's wait and not at
 * the call.
 */
#include "sdk/cloud_services/local_cloud_services.h"

#include "engine/settings.h"
#include "engine/wait.h"

namespace tavrin::sdk {

Task<DependencyStatus> LocalCloudServices::CheckDependenciesAsync() {
    co_await NextTurn();
    const bool available = Settings::Instance().Get<bool>("firebase", "available");
    co_return available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

} // namespace tavrin::sdk
