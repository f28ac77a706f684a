/*
 * Builds functions that stamp fixed properties on log events, and runs such functions so that a
 * failing one does not stop the logging. The With functions all end in WithProperty, which stores
 * name and value in the function it returns. A value is therefore fixed when the enricher is made,
 * not when an event is logged.
 */
#include "platform/core/logging/enrichers.h"

#include <QCoreApplication>

namespace tavrin::pelk {

void ApplyEnricher(const LogEnricher& enricher, LogEvent& event) {
    try {
        enricher(event);
    } catch (const std::exception&) {
        // Logging the failure would run the same enricher again.
    }
}

LogEnricher WithProperty(std::string name, LogValue value) {
    // The lambda owns its name and value, so the enricher may outlive the arguments.
    return
        [name = std::move(name), value = std::move(value)](LogEvent& event) { event.AddPropertyIfAbsent(name, value); };
}

LogEnricher WithUsrId(std::string_view userId) {
    return WithProperty("usr.id", userId);
}

LogEnricher WithBuildVersion(std::optional<std::string> version) {
    // The application version is read once, here, so it must be set before this call to be seen.
    return WithProperty("build.version", version.value_or(QCoreApplication::applicationVersion().toStdString()));
}

LogEnricher WithBuildNumber(std::string_view buildNumber) {
    return WithProperty("build.number", buildNumber);
}

LogEnricher WithBuildEnvironment(std::string_view environment) {
    return WithProperty("build.environment", environment);
}

LogEnricher WithBuildIsRelease(bool isRelease) {
    return WithProperty("build.is_release", isRelease);
}

LogEnricher WithOsFamily(std::string_view osFamily) {
    return WithProperty("os.family", osFamily);
}

LogEnricher WithOsVersion(std::string_view osVersion) {
    return WithProperty("os.version", osVersion);
}

LogEnricher WithDeviceModel(std::string_view deviceModel) {
    return WithProperty("device.model", deviceModel);
}

LogEnricher WithDeviceInventoryName(std::string_view deviceInventoryName) {
    return WithProperty("device.inventory_name", deviceInventoryName);
}

} // namespace tavrin::pelk
