#pragma once

#include <QObject>

namespace tavrin::cindra {

/// Announces every change of the device's reachability. The device counts as offline until the first one.
class IInternetManager : public QObject {
    Q_OBJECT

signals:
    void OnConnectionStatusChange(bool isInternetAvailable);
};

} // namespace tavrin::cindra
