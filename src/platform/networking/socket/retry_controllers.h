#pragma once

#include "engine/clock.h"
#include "platform/networking/networking_constants.h"

namespace tavrin::pelk {

/// Paces the attempts to reconnect.
class IRetryController : public QObject {
    Q_OBJECT

public:
    /// Whether an attempt is left.
    virtual bool CanProcess() const = 0;
    /// Uses one up, if there is one, and raises `OnComplete` after its delay.
    virtual void Run() = 0;
    /// Gives all attempts back.
    virtual void Reset() = 0;
    /// Cancels the pending delay.
    virtual void Stop() = 0;

signals:
    void OnComplete();
};

/// Counts the attempts and waits; how many there are and how long each waits is left to the subclass.
class CountingRetryController : public IRetryController {
public:
    void Run() override;
    void Reset() override { m_CurrentReconnectAttempts = 0; }
    void Stop() override { m_Wait.Stop(); }

    int CurrentReconnectAttempts() const { return m_CurrentReconnectAttempts; }

protected:
    explicit CountingRetryController(std::string_view channel) : m_Logger(LogManager::ForChannel(channel)) {}

private:
    virtual Seconds NextDelay() const = 0;
    Task<> CompleteAfter(Seconds delay);

    Logger m_Logger;
    int m_CurrentReconnectAttempts = 0;
    Task<> m_Wait;
};

class RetryController final : public CountingRetryController {
public:
    RetryController() : CountingRetryController(NetworkingConstants::RetryControllerLoggingChanelName) {}

    bool CanProcess() const override { return CurrentReconnectAttempts() < ReconnectAttempts; }

    int ReconnectAttempts = 3;
    Seconds Delay = 1s;

private:
    Seconds NextDelay() const override { return Delay; }
};

/// Doubles the delay up to a limit, and takes a random half to all of it so that clients do not return in step.
class ExponentialBackoffRetryController final : public CountingRetryController {
public:
    static constexpr int Unlimited = -1;

    ExponentialBackoffRetryController() : CountingRetryController("ReconnectHandler") {}

    bool CanProcess() const override {
        return ReconnectAttempts == Unlimited || CurrentReconnectAttempts() < ReconnectAttempts;
    }

    int ReconnectAttempts = Unlimited;
    Seconds MaxDelay = 9s;
    Seconds MinDelay = 2s;

private:
    Seconds NextDelay() const override;
};

} // namespace tavrin::pelk
