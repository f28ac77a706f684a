#pragma once

#include "game/core/ports/i_push_notification_requester.h"

namespace tavrin::cindra {

/// As on a device that needs no permission.
class PendingPushRequester final : public IPushNotificationRequester {
public:
    bool IsPushNotificationRequested() const override { return true; }
    Task<> RequestPushAsync() override { co_return; }
};

} // namespace tavrin::cindra
