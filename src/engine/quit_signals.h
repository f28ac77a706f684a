#pragma once

#include <QSocketNotifier>

#include <functional>

namespace tavrin {

/// Turns SIGTERM, SIGINT and SIGHUP into a call on the main thread. The same signal again ends the process at once.
class QuitSignals {
public:
    explicit QuitSignals(std::function<void()> onSignal);
    ~QuitSignals();

private:
    QSocketNotifier m_Notifier{QSocketNotifier::Read};
};

} // namespace tavrin
