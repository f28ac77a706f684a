/*
 * Answers each query by reading procfs, sysconf or the sysfs power directory afresh, so nothing is
 * cached between calls.
 */
#include "diagnostics/performance/collectors/system_info.h"

#include <fstream>
#include <unistd.h>

namespace tavrin::pelk {
namespace {

template <class T = std::string>
T ReadFirstWord(const std::filesystem::path& file) {
    // Value-initialised, so a file that cannot be opened yields an empty string or 0.
    T word{};
    std::ifstream(file) >> word;
    return word;
}

} // namespace

std::int64_t LinuxSystemInfo::AllocatedBytes() const {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    // The second field counts resident pages: 2560 pages of 4096 bytes make 10485760.
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

int LinuxSystemInfo::SystemMemoryMegabytes() const {
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / 1024 / 1024);
}

BatteryState LinuxSystemInfo::Battery() const {
    std::error_code noSupplies;
    // With the error code, a missing directory gives an empty range instead of an exception, and
    // the default state is returned.
    for (const std::filesystem::path& supply : std::filesystem::directory_iterator(m_PowerSupplies, noSupplies)) {
        // A mouse or a headset has the scope "Device".
        if (ReadFirstWord(supply / "type") == "Battery" && ReadFirstWord(supply / "scope") != "Device")
            return {ReadFirstWord<float>(supply / "capacity") / 100, ReadFirstWord(supply / "status") == "Discharging"};
    }
    return {};
}

} // namespace tavrin::pelk
