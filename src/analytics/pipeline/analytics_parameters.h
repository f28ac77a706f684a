/*
 * Gives the writers and readers of contexts and events one spelling for each key. ReportData also
 * uses several as field names in its output, so changing a text changes the report.
 */
#pragma once

/// The keys of analytics contexts and events.
namespace tavrin::cindra::AnalyticsParameters {

// In a report this value becomes the id in "user_state"; the "user_id" field carries the
// ClientInstallKey value.
inline constexpr char UserId[] = "user_id";
inline constexpr char ClientInstallKey[] = "client_install_key";
inline constexpr char Idfa[] = "idfa";
inline constexpr char Udid[] = "udid";
inline constexpr char Idfv[] = "idfv";
inline constexpr char AppVersion[] = "app_version";
inline constexpr char OsVersion[] = "os_version";
inline constexpr char DeviceModel[] = "device_model";
inline constexpr char DeviceInventoryName[] = "device_inventory_name";
inline constexpr char Value[] = "value";
inline constexpr char Revenue[] = "revenue";
inline constexpr char Message[] = "message";
inline constexpr char StackTrace[] = "stack_trace";
inline constexpr char Date[] = "date";

} // namespace tavrin::cindra::AnalyticsParameters
