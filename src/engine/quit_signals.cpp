/*
 * Turns a signal into a count on an event descriptor, which a handler may safely write to, and
 * lets the main loop's notifier make the call.
 */
#include "engine/quit_signals.h"

#include <array>
#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tavrin {
namespace {

constexpr std::array Signals{SIGTERM, SIGINT, SIGHUP};

int wakeUp = -1;

void Handle(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : Signals)
        sigaction(signal, &action, nullptr);
}

} // namespace

QuitSignals::QuitSignals(std::function<void()> onSignal) {
    wakeUp = eventfd(0, EFD_CLOEXEC);
    m_Notifier.setSocket(wakeUp);
    m_Notifier.setEnabled(true);
    QObject::connect(&m_Notifier, &QSocketNotifier::activated, [this, onSignal = std::move(onSignal)] {
        // The count is not read back, so the descriptor stays readable and an enabled notifier
        // would fire again and again.
        m_Notifier.setEnabled(false);
        onSignal();
    });
    Handle([](int) { eventfd_write(wakeUp, 1); });
}

QuitSignals::~QuitSignals() {
    // The handlers go first, as they write to the descriptor closed below.
    Handle(SIG_DFL);
    m_Notifier.setEnabled(false);
    close(wakeUp);
}

} // namespace tavrin
