#pragma once

#include <concepts>
#include <string>
#include <typeindex>

namespace tavrin::pelk {

class IBusEvent {
public:
    virtual ~IBusEvent() = default;

    virtual std::string Name() const = 0;
    virtual bool IsUsed() const = 0;
    /// Ends the delivery: no later subscriber gets the event.
    virtual void Use() = 0;
};

class BaseBusEvent : public IBusEvent {
public:
    /// The name of the event's class, without its namespace.
    std::string Name() const override;
    bool IsUsed() const final { return m_IsUsed; }
    void Use() final { m_IsUsed = true; }

private:
    bool m_IsUsed = false;
};

template <class T>
concept BusEvent = std::derived_from<T, IBusEvent>;

/// An event class chosen at run time.
class BusEventType {
public:
    template <BusEvent T>
    static BusEventType Of() {
        return BusEventType(typeid(T));
    }
    static BusEventType Of(const IBusEvent& busEvent) { return BusEventType(typeid(busEvent)); }

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 of a defaulted comparison for a pointer.
    auto operator<=>(const BusEventType&) const = default;

private:
    explicit BusEventType(std::type_index type) : m_Type(type) {}

    std::type_index m_Type;
};

template <BusEvent T>
class IBusEventReceiver {
public:
    virtual ~IBusEventReceiver() = default;
    virtual void Received(T& busEvent) = 0;
};

} // namespace tavrin::pelk
