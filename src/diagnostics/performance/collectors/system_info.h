#pragma once

#include <cstdint>
#include <filesystem>

namespace tavrin::pelk {

struct BatteryState {
    float Level = 1; ///< From 0 to 1.
    bool IsDischarging = false;
};

/// What the operating system tells about memory and power.
class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;

    virtual std::int64_t AllocatedBytes() const = 0;
    virtual int SystemMemoryMegabytes() const = 0;
    /// A device without a battery is full and never discharges.
    virtual BatteryState Battery() const = 0;
};

class LinuxSystemInfo final : public ISystemInfo {
public:
    explicit LinuxSystemInfo(std::filesystem::path powerSupplies = "/sys/class/power_supply")
        : m_PowerSupplies(std::move(powerSupplies)) {}

    /// The process's resident memory.
    std::int64_t AllocatedBytes() const override;
    int SystemMemoryMegabytes() const override;
    BatteryState Battery() const override;

private:
    std::filesystem::path m_PowerSupplies;
};

} // namespace tavrin::pelk
