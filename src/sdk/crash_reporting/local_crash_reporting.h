#pragma once

#include "sdk/crash_reporting/i_crash_reporting.h"
#include "sdk/journal/journal.h"

namespace tavrin::sdk {

/// Writes each call to the journal "crash_reporting" and sends nothing.
class LocalCrashReporting final : public ICrashReporting {
public:
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void SetUserId(std::string_view userId) override;

private:
    Journal m_Journal{"crash_reporting"};
};

} // namespace tavrin::sdk
