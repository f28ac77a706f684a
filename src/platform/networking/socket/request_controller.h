#pragma once

#include "engine/clock.h"
#include "platform/networking/networking_constants.h"
#include "platform/networking/socket/exceptions.h"

#include <map>

namespace tavrin::pelk {

/// Pairs each request with its answer by correlation id. Every request is completed exactly once.
class IRequestController {
public:
    virtual ~IRequestController() = default;

    /// Waits for the request's response frame, which holds a `responseType`. The task fails with TimeoutException or
    /// ProtocolException. Preparing an id that still waits times the earlier request out.
    virtual Task<RawPacketData> PrepareRequest(const PackedRequest& request, const proto::Descriptor& responseType) = 0;

    /// Throws std::invalid_argument for a response without a correlation id.
    virtual void HandleReceiveResponse(const RawPacketData& packet) = 0;
    virtual void HandleReceiveError(const RawPacketData& packet) = 0;
    virtual void HandleUnpackMessageException(const UnpackMessageException& exception) = 0;

    /// Times out every waiting request.
    virtual void Reset() = 0;

    /// For requests without a time-out of their own.
    Seconds ResponseTimeout = 3s;
};

class RequestController final : public QObject, public IRequestController {
public:
    Task<RawPacketData> PrepareRequest(const PackedRequest& request, const proto::Descriptor& responseType) override;
    void HandleReceiveResponse(const RawPacketData& packet) override;
    void HandleReceiveError(const RawPacketData& packet) override;
    void HandleUnpackMessageException(const UnpackMessageException& exception) override;
    void Reset() override;

private:
    struct Waiter {
        TaskSource<RawPacketData> Response;
        const proto::Descriptor* ResponseType = nullptr;
        Task<> TimeLimit;
    };

    std::optional<Waiter> Take(const std::string& correlationId);
    Task<> TimeOutAfter(Seconds limit, std::string correlationId);
    void CompleteRequestWithTimeoutException(const std::string& correlationId);

    Logger m_Logger = LogManager::ForChannel(NetworkingConstants::RequestControllerLoggingChanelName);
    std::map<std::string, Waiter> m_Requests;
};

} // namespace tavrin::pelk
