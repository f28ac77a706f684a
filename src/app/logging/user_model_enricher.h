#pragma once

#include "platform/core/logging/enrichers.h"

#include <mutex>
#include <thread>

namespace tavrin::cindra {

struct GameUserData;

/// Adds the user id as it is at the time of each event. The install key stays out: the server answers it with the
/// account's token, so it is as much a login as the token.
class UserModelEnricher {
public:
    explicit UserModelEnricher(const GameUserData& userModel) : m_UserModel(userModel) {}

    /// The record belongs to the thread that made the enricher. Other threads get what that one saw last.
    void Enrich(pelk::LogEvent& logEvent);

private:
    const GameUserData& m_UserModel;
    const std::thread::id m_OwningThread = std::this_thread::get_id();
    std::mutex m_Mutex;
    std::string m_UserId;
};

pelk::LogEnricher WithUserModel(const GameUserData& userModel);

} // namespace tavrin::cindra
