#include "platform/signal_bus/signal_bus.h"

#include <boost/core/demangle.hpp>

namespace tavrin::pelk {

void SignalBus::Subscribe(std::type_index signal, const QObject& listener, std::function<void()> handler) {
    connect(this, &SignalBus::OnFired, &listener, [wanted = Declared(signal), handler](std::type_index fired) {
        if (fired == wanted)
            handler();
    });
}

std::type_index SignalBus::Declared(std::type_index signal) const {
    if (!m_Declared.contains(signal))
        throw std::logic_error("Undeclared signal " + boost::core::demangle(signal.name()));
    return signal;
}

} // namespace tavrin::pelk
