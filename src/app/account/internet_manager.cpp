/*
 * Keeps a flag for whether the target host can be reached and signals each change of it. The loop
 * runs one check after another, and a check counts as online only if a link is there and the host
 * took the connection within the wait. The link test is also offered as static functions, which
 * share one cached answer.
 */
#include "app/account/internet_manager.h"

#include "engine/settings.h"
#include "engine/text.h"
#include "platform/core/environment/env_conf.h"

#include <QNetworkInterface>
#include <QTcpSocket>

#include <optional>
#include <utility>

namespace tavrin::cindra {

InternetManager::InternetManager() {
    const auto chosen = Settings::Instance().Get("server", "pingUrl");
    m_Target = ToQString(chosen.empty() ? pelk::EnvConf::GetValue("ServerUrl") : chosen);
    RunLoop();
}

bool InternetManager::IsPhysicalConnected() {
    // Every tracked event asks, each move's too, and reading the links is a round trip to the kernel: an answer holds
    // until the loop would check again, or until the clock starts over with a new engine.
    static std::optional<std::pair<Seconds, bool>> last;
    // An answer read at 10.0 s still serves at 10.6 s and is read anew at 11.0 s. A clock that has
    // gone back, say to 0.2 s, also forces a new reading.
    const Seconds now = Clock::Instance().RealTime();
    if (last && now >= last->first && now - last->first < Timeout)
        return last->second;
    const bool isConnected = std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& link) {
        return link.flags().testFlag(QNetworkInterface::IsRunning) &&
               !link.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
    last = {now, isConnected};
    return isConnected;
}

bool InternetManager::HasLinkTo(const QUrl& target) {
    return target.host() == "localhost" || QHostAddress(target.host()).isLoopback() || IsPhysicalConnected();
}

void InternetManager::RunLoop() {
    m_IsLooping = true;
    // A loop that was told to stop but is still in its last check simply goes on, as the flag is
    // true again when it looks. A second loop is never started beside it.
    if (!m_Loop.IsRunning())
        m_Loop = CheckConnectionLoop();
}

Task<> InternetManager::CheckConnectionLoop() {
    while (m_IsLooping)
        co_await CheckInternet();
}

Task<> InternetManager::CheckInternet() {
    const QString host = m_Target.host();
    const bool hasLink = HasLinkTo(m_Target);

    bool isAnswered = false;
    QTcpSocket ping;
    connect(&ping, &QTcpSocket::connected, [&] {
        isAnswered = true;
        ping.abort();
    });
    // An address without a port gets 443 for https and 80 for anything else.
    ping.connectToHost(host, m_Target.port(m_Target.scheme() == "https" ? 443 : 80));
    // The full second is waited even after a quick answer, which is what spaces the checks. The
    // socket and the flag live in this frame until then, so the handler's references stay valid.
    co_await RealDelay(Timeout);
    DispatchInternetStatusChange(hasLink && isAnswered);
}

void InternetManager::DispatchInternetStatusChange(bool hasInternet) {
    // The new value is stored before the signal, so a handler that asks HasInternet sees it. As
    // the flag starts false, a failed first check signals nothing.
    if (std::exchange(m_HasInternet, hasInternet) != hasInternet)
        emit OnConnectionStatusChange(hasInternet);
}

} // namespace tavrin::cindra
