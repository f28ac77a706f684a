#include "platform/networking/server_time.h"

#include "platform/networking/http/i_http_client.h"

#include <google/protobuf/timestamp.pb.h>

namespace tavrin::pelk {

Task<Result<QDateTime>> ServerTime::GetServerTimeAsync() {
    const auto response = co_await m_HttpClient.BuildRequest(GetCurrentServerTimeActionName)
                              .WithoutAuthorization()
                              .WithResponseType<proto::Timestamp>()
                              .Build()
                              .SendAsync();
    if (!response.IsSuccess)
        co_return Fail(response.Error);
    try {
        const auto sinceEpoch = proto::ToTimePoint(*response.Data).time_since_epoch();
        co_return Result<QDateTime>::FromSuccess(QDateTime::fromMSecsSinceEpoch(sinceEpoch.count(), Qt::UTC));
    } catch (const std::invalid_argument& error) {
        co_return Fail(error.what());
    }
}

Task<Result<bool>> ServerTime::CheckDeviceTimeIsValidAsync(Seconds timeDifferenceThreshold, Seconds cacheTimeout) {
    const auto& clock = Clock::Instance();
    if (m_CachedVerdict && clock.RealTime() < m_CachedVerdict->RealTime + cacheTimeout)
        co_return Result<bool>::FromSuccess(m_CachedVerdict->IsValid);

    const auto serverTime = co_await GetServerTimeAsync();
    if (!serverTime.IsSuccess()) {
        m_Logger.Error("Failed to check device time is valid due to failed to get server time");
        co_return Result<bool>::FromError(serverTime.Error());
    }
    const std::chrono::milliseconds difference(serverTime.Data().msecsTo(clock.UtcNow()));
    m_CachedVerdict = Verdict{abs(difference) < timeDifferenceThreshold, clock.RealTime()};
    co_return Result<bool>::FromSuccess(m_CachedVerdict->IsValid);
}

Result<QDateTime> ServerTime::Fail(const std::string& error) const {
    m_Logger.Error("Failed to get server time: '{Error}'", error);
    return Result<QDateTime>::FromError(error);
}

} // namespace tavrin::pelk
