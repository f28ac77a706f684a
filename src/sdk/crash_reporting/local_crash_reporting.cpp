/*
 * Turns each crash-reporting call into one journal entry that names the call and carries its
 * arguments unchanged.
 */
#include "sdk/crash_reporting/local_crash_reporting.h"

namespace tavrin::sdk {

void LocalCrashReporting::SetCustomKey(std::string_view key, std::string_view value) {
    m_Journal.Append({{"call", "SetCustomKey"}, {"key", key}, {"value", value}});
}

void LocalCrashReporting::SetUserId(std::string_view userId) {
    m_Journal.Append({{"call", "SetUserId"}, {"userId", userId}});
}

} // namespace tavrin::sdk
