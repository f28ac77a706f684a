/*
 * Keeps the log channel and the attribute and metric names in one place, so that code which
 * records a value and code which looks it up agree on the spelling.
 */
#pragma once

namespace tavrin::pelk {

namespace PerformanceMonitoringConstants {
inline constexpr char LoggerChanelName[] = "PerformanceMonitoring";
}

namespace BaseMetricAttributes {
// Attribute names have to pass MetricAttribute::ValidateName. With an upper-case letter or a
// space, Metric::SetAttributes would log an error and leave the metric unchanged.
inline constexpr char Service[] = "service";
inline constexpr char BuildEnvironment[] = "build.environment";
inline constexpr char BuildVersion[] = "build.version";
inline constexpr char BuildNumber[] = "build.number";
inline constexpr char BuildIsRelease[] = "build.is_release";
inline constexpr char DeviceInventoryName[] = "device.inventory_name";
inline constexpr char OsFamily[] = "os.family";
inline constexpr char OsVersion[] = "os.version";
inline constexpr char DeviceModel[] = "device.model";
inline constexpr char UsrId[] = "usr.id";
inline constexpr char UsrCik[] = "usr.cik";
inline constexpr char AppActiveSceneName[] = "app.active_scene_name";
inline constexpr char AppIsFirstRuntime[] = "app.is_first_runtime";
} // namespace BaseMetricAttributes

namespace BaseMetricNames {
// Metric names follow a stricter rule: a letter comes first and "-" is not allowed, or the
// constructor of Metric throws.
inline constexpr char AppPerformanceInitializationStarted[] = "app.performance.initialization_started";
inline constexpr char AppPerformanceInitializationEnded[] = "app.performance.initialization_ended";
inline constexpr char AppPerformanceInitializationTime[] = "app.performance.initialization_time";
inline constexpr char AppPerformanceFirstSceneLoaded[] = "app.performance.first_scene_loaded";
inline constexpr char AppPerformanceFirstSceneLoadTime[] = "app.performance.first_scene_load_time";
} // namespace BaseMetricNames

} // namespace tavrin::pelk
