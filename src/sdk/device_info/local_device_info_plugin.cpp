/*
 * Describes the device from the settings and derives its ids from one stored seed. The constructor
 * loads or makes the seed, and IdFor hashes it together with a purpose, so the ids last as long as
 * the seed does. Plain getters answer at once, while requests with callbacks post their answer.
 */
#include "sdk/device_info/local_device_info_plugin.h"

#include "engine/file_writer.h"
#include "engine/folders.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/text.h"

#include <QUuid>

namespace tavrin::sdk {
namespace {

constexpr int AppScope = 1;

template <class T = std::string>
T Setting(const std::string& key) {
    return Settings::Instance().Get<T>("device", key);
}

std::string LoadOrMakeSeed() {
    const auto file = Folders::Instance().State() / "device-seed";
    const auto stored = ReadFile(file);
    // Text that is no GUID parses to a null id and is replaced. Every id derived from the seed
    // then changes too.
    if (stored && !QUuid::fromString(ToQString(*stored)).isNull())
        return *stored;
    if (stored)
        qWarning("The device seed in %s was damaged and is made again", file.c_str());

    auto seed = NewGuid();
    FileWriter::Instance().Write(file, seed);
    return seed;
}

} // namespace

LocalDeviceInfoPlugin::LocalDeviceInfoPlugin() : m_Seed(LoadOrMakeSeed()) {}

std::string LocalDeviceInfoPlugin::GetOSVersion() {
    return Setting("osVersion");
}

int LocalDeviceInfoPlugin::GetSdkInt() {
    return Setting<int>("sdkLevel");
}

std::string LocalDeviceInfoPlugin::GetDeviceModel() {
    return Setting("model");
}

std::string LocalDeviceInfoPlugin::GetDeviceVendor() {
    return Setting("vendor");
}

std::string LocalDeviceInfoPlugin::GetAndroidId() {
    auto digits = IdFor("android");
    // Without hyphens a GUID has 32 hex digits, and the first 16 are kept:
    // 12345678-9abc-5def-8123-456789abcdef gives 123456789abc5def.
    std::erase(digits, '-');
    return digits.substr(0, 16);
}

void LocalDeviceInfoPlugin::GetAdvertisingIdInfo(AdvertisingIdInfoCallback onSuccess, TextCallback onError) {
    // The setting is read when the request is made, not when the answer is delivered.
    if (Setting<bool>("failIds"))
        Post(*this, std::bind_front(std::move(onError), "The advertising id is not available"));
    else
        Post(*this, std::bind_front(std::move(onSuccess), IdFor("advertising"), Setting<bool>("limitAdTracking")));
}

void LocalDeviceInfoPlugin::GetAppSetIdInfo(AppSetIdInfoCallback onSuccess) {
    // With no error callback to use, a failure is answered with an empty id.
    Post(*this, std::bind_front(std::move(onSuccess), AppScope, Setting<bool>("failIds") ? "" : IdFor("app set")));
}

void LocalDeviceInfoPlugin::GetNotificationToken(TextCallback onSuccess, TextCallback onError) {
    if (Setting<bool>("failIds"))
        Post(*this, std::bind_front(std::move(onError), "The notification token is not available"));
    else
        Post(*this, std::bind_front(std::move(onSuccess), IdFor("notifications")));
}

std::string LocalDeviceInfoPlugin::IdFor(const char* purpose) const {
    // A version 5 UUID is a hash of both inputs, so rewording a purpose changes that id for
    // existing seeds.
    const auto id = QUuid::createUuidV5(QUuid::fromString(ToQString(m_Seed)), QByteArray(purpose));
    return id.toString(QUuid::WithoutBraces).toStdString();
}

} // namespace tavrin::sdk
