#pragma once

#include "engine/task.h"

#include <QObject>

namespace tavrin::cindra {

class IPushNotificationRequester : public QObject {
    Q_OBJECT

public:
    /// Also true on a device that needs no permission.
    virtual bool IsPushNotificationRequested() const = 0;
    /// Ends with the player's answer, whichever it is.
    virtual Task<> RequestPushAsync() = 0;

signals:
    void OnPushNotificationRequestComplete();
};

} // namespace tavrin::cindra
