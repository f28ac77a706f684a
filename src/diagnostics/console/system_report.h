#pragma once

#include <string>
#include <vector>

namespace tavrin::pelk {
class DeviceInfoManager;
}

namespace tavrin::cindra {

struct SystemReportSection {
    struct Entry {
        std::string Name;
        std::string Value;
        bool IsPrivate = false; ///< Shown on the device, but kept out of what leaves it.
    };

    std::string Name;
    std::vector<Entry> Entries;
};

using SystemReport = std::vector<SystemReportSection>;

SystemReport CreateSystemReport(const pelk::DeviceInfoManager& device, bool includePrivate);

/// Empty, with an error in the log, when the build has none.
std::string BuildNumber();

} // namespace tavrin::cindra
