/*
 * Turns the plug-in's callbacks into tasks that can be awaited. Each method makes a TaskSource,
 * lets the callbacks capture copies of it, and hands out its task, which the answer then
 * completes. Only the app set id has a time limit.
 */
#include "platform/core/device/device_info_android.h"

#include "engine/wait.h"

namespace tavrin::pelk {
namespace {

constexpr auto AppSetIdTimeout = 3s;

template <class T>
sdk::IDeviceInfoPlugin::TextCallback Fail(TaskSource<T> pending) {
    return [pending](const std::string& message) {
        pending.SetException(std::make_exception_ptr(std::runtime_error(message)));
    };
}

} // namespace

Task<AdvertisingIdInfo> DeviceInfoAndroid::GetAdvertisingIdInfoAsync() const {
    const TaskSource<AdvertisingIdInfo> pending;
    m_Plugin.GetAdvertisingIdInfo(
        [pending](std::string id, bool isLimited) {
            pending.SetResult(AdvertisingIdInfo{std::move(id), isLimited});
        },
        Fail(pending));
    return pending.GetTask();
}

Task<AppSetIdInfo> DeviceInfoAndroid::GetAppSetIdInfoAsync() const {
    const TaskSource<AppSetIdInfo> pending;
    // This call takes no failure callback, so the time limit is what ends the wait when no answer
    // comes.
    m_Plugin.GetAppSetIdInfo([pending](int scope, std::string id) {
        pending.SetResult(AppSetIdInfo{static_cast<AppSetScope>(scope), std::move(id)});
    });

    const auto answer = pending.GetTask();
    const bool isAnswered = co_await EndsWithin(answer, AppSetIdTimeout);
    // Without an answer in time the result is the default: scope App and an empty id.
    co_return isAnswered ? answer.Result() : AppSetIdInfo();
}

Task<std::string> DeviceInfoAndroid::GetNotificationTokenAsync() const {
    const TaskSource<std::string> pending;
    m_Plugin.GetNotificationToken([pending](std::string token) { pending.SetResult(std::move(token)); }, Fail(pending));
    return pending.GetTask();
}

} // namespace tavrin::pelk
