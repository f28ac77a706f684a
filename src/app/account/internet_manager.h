#pragma once

#include "engine/clock.h"
#include "game/core/ports/i_internet_manager.h"

#include <QUrl>

namespace tavrin::cindra {

/// Checks every second, from its construction on, whether the device has a link and a host takes a TCP connection.
/// The host is that of the setting "server.pingUrl", or else the game server.
class InternetManager final : public IInternetManager {
public:
    static constexpr Seconds Timeout = 1s;

    InternetManager();

    bool HasInternet() const { return m_HasInternet; }
    /// Whether a link other than the loopback is up, as it was at most `Timeout` ago.
    static bool IsPhysicalConnected();
    /// Whether a request could leave for that address at all. One on this device needs no network.
    static bool HasLinkTo(const QUrl& target);

    void RunLoop();
    /// The check in progress is the last.
    void StopLoop() { m_IsLooping = false; }
    Task<> CheckInternet();

private:
    Task<> CheckConnectionLoop();
    void DispatchInternetStatusChange(bool hasInternet);

    QUrl m_Target;
    bool m_HasInternet = false;
    bool m_IsLooping = false;
    Task<> m_Loop;
};

} // namespace tavrin::cindra
