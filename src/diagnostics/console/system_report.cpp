#include "diagnostics/console/system_report.h"

#include "engine/app_info.h"
#include "engine/clock.h"
#include "engine/display.h"
#include "platform/core/device/device_info_manager.h"
#include "platform/core/environment/env_conf.h"

#include <QLocale>
#include <QSysInfo>
#include <QThread>

#include <fmt/format.h>

namespace tavrin::cindra {
namespace {

SystemReportSection ApplicationSection() {
    return {"Application",
            {{"Identifier", std::string(app_info::Identifier)},
             {"Environment", pelk::EnvConf::ActiveName()},
             {"Configuration", app_info::IsDebugBuild ? "Debug" : "Release"},
             {"Server", pelk::EnvConf::GetValue("ServerUrl"), true}}};
}

SystemReportSection DeviceSection(const pelk::DeviceInfoManager& device) {
    const Device& screen = Display::Instance().GetDevice();
    return {"Device",
            {{"Model", device.DeviceModel()},
             {"Vendor", device.DeviceVendor()},
             {"System", device.OsVersionedName()},
             {"Screen", fmt::format("{} x {}, {} dpi", screen.Width, screen.Height, screen.Dpi)},
             {"Locale", QLocale().name().toStdString()}}};
}

SystemReportSection HostSection() {
    return {"Host",
            {{"Name", QSysInfo::machineHostName().toStdString(), true},
             {"System", QSysInfo::prettyProductName().toStdString()},
             {"Processors",
              fmt::format("{} x {}", QThread::idealThreadCount(), QSysInfo::currentCpuArchitecture().toStdString())},
             {"Qt", qVersion()}}};
}

SystemReportSection RunSection() {
    const auto& clock = Clock::Instance();
    return {"Run",
            {{"Local time", clock.LocalNow().toString(Qt::ISODate).toStdString()},
             {"Real time", fmt::format("{:.0f} s", clock.RealTime().count())},
             {"Game time", fmt::format("{:.0f} s", clock.GameTime().count())},
             {"Frames", std::to_string(clock.FrameCount())}}};
}

} // namespace

SystemReport CreateSystemReport(const pelk::DeviceInfoManager& device, bool includePrivate) {
    SystemReport report{ApplicationSection(), DeviceSection(device), HostSection(), RunSection()};
    if (!includePrivate)
        for (auto& section : report)
            std::erase_if(section.Entries, [](const auto& entry) { return entry.IsPrivate; });
    return report;
}

std::string BuildNumber() {
    auto number = pelk::EnvConf::GetValue("ApplicationBuildNumber", "");
    if (number.empty())
        qCritical("The build has no number");
    return number;
}

} // namespace tavrin::cindra
