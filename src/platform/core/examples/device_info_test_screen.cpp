#include "platform/core/examples/device_info_test_screen.h"

#include "engine/text.h"

namespace tavrin::pelk {

void DeviceInfoTest::GetDeviceInfo() {
    m_Dump.Stop();
    m_Lines.clear();
    m_Dump = Dump();
}

Task<> DeviceInfoTest::Dump() {
    try {
        Write("Os version: " + m_DeviceInfo.OsVersion());
        Write("Os name: " + m_DeviceInfo.OsName());
        Write("Device model: " + m_DeviceInfo.DeviceModel());
        Write("Device vendor: " + m_DeviceInfo.DeviceVendor());

        const auto advertising = co_await m_DeviceInfo.Android.GetAdvertisingIdInfoAsync();
        Write("Gaid: " + advertising.Gaid);
        WriteFilled("Is limit ad tracking enabled: {0}", advertising.IsLimitAdTrackingEnabled ? "True" : "False");
        Write("Android Id: " + m_DeviceInfo.Android.AndroidId());

        // The token is a secret, so the line only tells whether there is one.
        const auto token = co_await m_DeviceInfo.Android.GetNotificationTokenAsync();
        Write(std::string("Notification token: ") + (token.empty() ? "" : "********"));
    } catch (const std::exception&) {
        // The dump ends at the first fact that the device cannot give.
    }
}

void DeviceInfoTest::Write(const std::string& line) {
    m_Logger.Information(line);
    Show(line);
}

void DeviceInfoTest::Show(const std::string& line) {
    m_Lines.append(ToQString(line));
    emit changed();
}

} // namespace tavrin::pelk
