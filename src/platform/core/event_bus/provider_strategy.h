#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>

namespace tavrin::pelk {

/// Supplies objects by their class.
class IProviderStrategy {
public:
    using Factory = std::function<std::shared_ptr<void>()>;

    virtual ~IProviderStrategy() = default;

    /// `make` creates an object of that class, should the strategy want a new one.
    virtual std::shared_ptr<void> ProvideType(std::type_index type, const Factory& make) = 0;
    /// Forgets the object, which lives on while anything else holds it.
    virtual void DisposeType(std::type_index type) = 0;

    template <std::default_initializable T>
    std::shared_ptr<T> Provide() {
        return std::static_pointer_cast<T>(ProvideType(typeid(T), [] { return std::make_shared<T>(); }));
    }

    template <class T>
    void Dispose() {
        DisposeType(typeid(T));
    }
};

/// Keeps one object of each class.
class CacheProviderStrategy final : public IProviderStrategy {
public:
    std::shared_ptr<void> ProvideType(std::type_index type, const Factory& make) override {
        auto& instance = m_TypesMap[type];
        if (!instance)
            instance = make();
        return instance;
    }

    void DisposeType(std::type_index type) override { m_TypesMap.erase(type); }

private:
    std::map<std::type_index, std::shared_ptr<void>> m_TypesMap;
};

} // namespace tavrin::pelk
