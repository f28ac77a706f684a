#include "platform/networking/notifications/notification_service_state_model.h"

#include "engine/preferences.h"

namespace tavrin::pelk {
namespace {

constexpr const char* IdsMember = "ScheduledForAckNotificationIds";

}

NotificationServiceStateModel NotificationServiceStateModel::Load() {
    try {
        const auto stored = nlohmann::json::parse(Preferences::Instance().GetString(SaveKey));
        return {stored.at(IdsMember).get<std::set<std::string>>()};
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void NotificationServiceStateModel::Save() const {
    const nlohmann::json stored{{IdsMember, ScheduledForAckNotificationIds}};
    auto& preferences = Preferences::Instance();
    preferences.SetString(SaveKey, stored.dump());
    preferences.Save();
}

} // namespace tavrin::pelk
