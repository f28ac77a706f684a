#pragma once

#include "engine/clock.h"
#include "platform/core/logging/log_manager.h"
#include "platform/core/results/result.h"

namespace tavrin::pelk {

class IHttpClient;

/// Asks the server for the time, for features that must not trust the device's clock.
class ServerTime : public QObject {
public:
    static constexpr const char* GetCurrentServerTimeActionName = "time/api/v1/time/get-current-server-time";

    explicit ServerTime(IHttpClient& httpClient) : m_HttpClient(httpClient) {}

    /// In UTC.
    Task<Result<QDateTime>> GetServerTimeAsync();

    /// Whether the clocks differ by less than the threshold. A verdict younger than `cacheTimeout` is given again
    /// without asking, whichever threshold it was made with.
    Task<Result<bool>> CheckDeviceTimeIsValidAsync(Seconds timeDifferenceThreshold, Seconds cacheTimeout);

private:
    struct Verdict {
        bool IsValid = false;
        Seconds RealTime{};
    };

    Result<QDateTime> Fail(const std::string& error) const;

    IHttpClient& m_HttpClient;
    Logger m_Logger = LogManager::ForChannel("ServerTime").ForContext(typeid(ServerTime));
    std::optional<Verdict> m_CachedVerdict;
};

} // namespace tavrin::pelk
