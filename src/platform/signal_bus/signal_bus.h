#pragma once

#include <QObject>

#include <functional>
#include <set>
#include <typeindex>

namespace tavrin::pelk {

/// Carries signals without data, each named by a type, between objects that do not know each other.
class SignalBus : public QObject {
    Q_OBJECT

public:
    template <class Signal>
    void DeclareSignal() {
        m_Declared.insert(typeid(Signal));
    }

    /// Lasts as long as `listener`. This and `Fire` raise `std::logic_error` for a signal that nobody has declared.
    template <class Signal>
    void Subscribe(const QObject& listener, std::function<void()> handler) {
        Subscribe(typeid(Signal), listener, std::move(handler));
    }

    template <class Signal>
    void Fire() {
        emit OnFired(Declared(typeid(Signal)));
    }

signals:
    void OnFired(std::type_index signal);

private:
    void Subscribe(std::type_index signal, const QObject& listener, std::function<void()> handler);
    std::type_index Declared(std::type_index signal) const;

    std::set<std::type_index> m_Declared;
};

} // namespace tavrin::pelk
