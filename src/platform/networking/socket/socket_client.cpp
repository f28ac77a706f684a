/*
 * Runs the life of one connection as a small state machine driven by signals. `Connect` leads
 * through `ProcessConnect` to the transport, whose opening marks the client connected and wakes
 * those who wait. A closed transport, an unreachable network and a lost heartbeat meet in
 * `ProcessCloseConnection`, which either lets the retry controller lead back to `ProcessConnect`
 * or reports the disconnection. Flags are changed before anybody is woken, because resumed code
 * looks at them at once.
 */
#include "platform/networking/socket/socket_client.h"

#include "platform/networking/socket/heartbeat_controller.h"
#include "platform/networking/socket/request_controller.h"
#include "platform/networking/socket/retry_controllers.h"
#include "platform/networking/socket/transport_controller.h"

#include <utility>

namespace tavrin::pelk {
namespace {

/// Wakes those who wait now, and leaves a fresh waiter for the next time.
void Complete(TaskSource<>& waiter) {
    // The member is replaced before the old source completes, so resumed code that waits again
    // gets the fresh one.
    std::exchange(waiter, {}).SetResult();
}

} // namespace

SocketClient::SocketClient(ITransportController& transportController, IPacketController& packetController,
                           IRequestController& requestController, INotificationController& notificationController,
                           IRetryController& retryController, IHeartbeatController& heartbeatController,
                           std::function<bool()> isNetworkReachable)
    : m_TransportController(transportController), m_PacketController(packetController),
      m_RequestController(requestController), m_NotificationController(notificationController),
      m_RetryController(retryController), m_HeartbeatController(heartbeatController),
      m_IsNetworkReachable(std::move(isNetworkReachable)) {
    connect(&retryController, &IRetryController::OnComplete, this, &SocketClient::ProcessConnect);
    connect(&heartbeatController, &IHeartbeatController::OnConnectionLoss, this, &SocketClient::HandleLossConnection);
    connect(&transportController, &ITransportController::OnOpen, this, &SocketClient::HandleOpenConnection);
    connect(&transportController, &ITransportController::OnClose, this, &SocketClient::HandleCloseConnection);
    connect(&transportController, &ITransportController::OnError, this, &SocketClient::HandleConnectionError);
    connect(&transportController, &ITransportController::OnData, this, &SocketClient::HandleReceiveData);
}

SocketClient::~SocketClient() {
    Dispose();
}

void SocketClient::Dispose() {
    // Set before anything else: a second call returns here, `Connect` throws from now on and the
    // client's own `Reset` does nothing, which is why the request controller is reset directly
    // below.
    if (std::exchange(m_IsDisposed, true))
        return;
    ShutDown();
    m_TransportController.disconnect(this);
    m_RetryController.disconnect(this);
    m_HeartbeatController.disconnect(this);
    // No answer can come any more, so those who wait are not left to their time-outs.
    m_RequestController.Reset();
}

// Granting wakes the requests held back in `SendWhenReady`. Withdrawing times out all requests
// that wait for an answer, but keeps the connection.
void SocketClient::SetAuthorized(bool authorized) {
    m_AuthorizedValue = authorized;
    if (authorized)
        Complete(m_AuthorizationWaiter);
    else
        Reset();
}

void SocketClient::Connect(bool withRetries) {
    if (m_IsDisposed)
        throw std::logic_error("The socket client was disposed");
    if (Address.isEmpty())
        throw std::invalid_argument("Missing property: Address");
    // A repeated call is only logged, and its `withRetries` does not replace the earlier choice.
    if (m_Connecting)
        return m_Logger.Information("Already connecting to '{Address}", AddressText());
    if (m_Connected)
        return m_Logger.Information("Already connected to '{Address}", AddressText());

    m_NeedRetryReconnect = withRetries;
    m_RetryController.Reset();
    m_AuthorizedValue = false;
    // Must come before `ProcessConnect`, which can run the whole close path within the call and
    // settle this flag itself.
    m_Connecting = true;
    ProcessConnect();
}

void SocketClient::Disconnect() {
    if (CanConnect())
        return m_Logger.Information("Not connected or connecting");
    m_Logger.Information("Close connection");
    ShutDown();
    Reset();
}

// Once the connection has opened no retry is wanted any more, so the close path passes `reason` on
// through `OnDisconnected`. `Disconnect` alone does not give a reason.
void SocketClient::ProcessLossConnection(DisconnectReason reason) {
    if (!m_Connected)
        return;
    m_Logger.Information("Manual drop connection");
    Disconnect();
    ProcessCloseConnection(reason);
}

void SocketClient::Reset() {
    if (!m_IsDisposed)
        m_RequestController.Reset();
}

std::string SocketClient::AddressText() const {
    return Address.toDisplayString(QUrl::FullyEncoded).toStdString();
}

void SocketClient::ProcessConnect() {
    m_Logger.Information("Start connecting to '{Address}'", AddressText());
    if (m_IsNetworkReachable())
        return m_TransportController.Open(Address);
    m_Logger.Information("No internet connection");
    // An unreachable network counts as a failed try. With a `RetryController` of 3 attempts,
    // `Connect(true)` tries once, then again at counts 1, 2 and 3, and then reports the
    // disconnection: four tries in all.
    ProcessCloseConnection(DisconnectReason::Unknown);
}

void SocketClient::HandleOpenConnection() {
    m_Logger.Information("Connected to '{Address}'", AddressText());
    m_Connected = true;
    // Retries cover only the way to an open connection. A later loss is reported, and connecting
    // again is left to whoever hears of it.
    m_Connecting = m_NeedRetryReconnect = false;
    m_RetryController.Reset();
    m_HeartbeatController.Start();
    // Raised before the waiters wake, so directly connected slots run before the held requests go
    // out.
    emit OnConnected();
    Complete(m_ConnectionWaiter);
}

// Leaves `m_NeedRetryReconnect` as it is, so a close signal that follows can still start a retry.
void SocketClient::HandleConnectionError(const std::string& message) {
    m_Logger.Error(message);
    m_Connecting = false;
    emit OnTransportError(message);
}

void SocketClient::HandleCloseConnection() {
    ProcessCloseConnection(DisconnectReason::Unknown);
}

void SocketClient::HandleLossConnection() {
    m_Logger.Information("Disconnected by heartbeat");
    m_TransportController.Close();
    ProcessCloseConnection(DisconnectReason::Heartbeat);
}

void SocketClient::ProcessCloseConnection(DisconnectReason reason) {
    m_Logger.Information("Connection closed to '{Address}'", AddressText());
    // Decided before `Reset`, since the callers it wakes may call back into the client and change
    // these values.
    const bool triesAgain = m_NeedRetryReconnect && m_RetryController.CanProcess();
    m_AuthorizedValue = m_Connected = false;
    // Stays true through the wait between two attempts, so a `Connect` in that time is turned away
    // as already connecting.
    m_Connecting = triesAgain;
    m_HeartbeatController.Stop();

    // Those whose requests fail resume at once, and must find the connection already gone.
    Reset();
    if (triesAgain) {
        m_Logger.Information("Start reconnect");
        m_RetryController.Run();
    } else {
        emit OnDisconnected(reason);
    }
}

void SocketClient::ShutDown() {
    m_AuthorizedValue = m_Connected = m_Connecting = false;
    // Cancels a retry that is still waiting, which would otherwise open the connection again after
    // the shutdown.
    m_RetryController.Stop();
    m_HeartbeatController.Stop();
    m_TransportController.Close();
}

} // namespace tavrin::pelk
