/*
 * Adds the user's id to log events, whichever thread they come from.
 */
#include "app/logging/user_model_enricher.h"

#include "game/core/records/game_user_data.h"

namespace tavrin::cindra {

void UserModelEnricher::Enrich(pelk::LogEvent& logEvent) {
    const std::scoped_lock lock(m_Mutex);
    // Other threads do not touch the user record: they use the id last copied here, under the
    // lock.
    if (std::this_thread::get_id() == m_OwningThread)
        m_UserId = m_UserModel.UserId;
    // An event that already has a "usr.id" keeps it.
    logEvent.AddPropertyIfAbsent("usr.id", m_UserId);
}

pelk::LogEnricher WithUserModel(const GameUserData& userModel) {
    // Copies of the returned function share one enricher, and with it the mutex and the copied id.
    return std::bind_front(&UserModelEnricher::Enrich, std::make_shared<UserModelEnricher>(userModel));
}

} // namespace tavrin::cindra
