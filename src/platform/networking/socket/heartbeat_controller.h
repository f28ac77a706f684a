#pragma once

#include "engine/clock.h"

namespace tavrin::pelk {

/// Reports a connection that has been silent for too long, again and again until it is stopped.
class IHeartbeatController : public QObject {
    Q_OBJECT

public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
    /// Notes a sign of life.
    virtual void Reset() = 0;

signals:
    void OnConnectionLoss();
};

/// Time that the app spends in the background is not counted as silence.
class HeartbeatController final : public IHeartbeatController {
public:
    HeartbeatController();

    void Start() override;
    void Stop() override;
    void Reset() override;

    /// They follow the focus by themselves; call them to report the app's state from elsewhere.
    void HandleApplicationDeactivated();
    void HandleApplicationActivated();

    Seconds Timeout{};
    /// Between two checks.
    Seconds Interval{};

private:
    void HandleChangeFocus(bool focused);
    Task<> KeepChecking();

    /// In real time, which a change of the device's date does not move.
    Seconds m_LastTimeStamp{};
    Task<> m_Check;
    bool m_StoppedByAppLifeCycle = false;
};

} // namespace tavrin::pelk
