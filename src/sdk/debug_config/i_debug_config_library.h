#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tavrin::sdk {

/// The store of testers' overrides that our apps share on a device. Every operation may raise.
class IDebugConfigLibrary {
public:
    /// A stored value of a kind that the library has no wrapper for.
    struct ForeignValue {
        std::string ClassName;
    };

    struct Item {
        std::string Key;
        std::variant<std::string, bool, int, float, ForeignValue> Value;
    };

    using QueryProxy = std::function<void(std::vector<Item>)>;

    virtual ~IDebugConfigLibrary() = default;

    virtual bool IsAvailable() = 0;

    /// Calls `proxy` exactly once, on the main thread, with the items found among `keys`.
    virtual void Query(const std::vector<std::string>& keys, QueryProxy proxy) = 0;
    virtual void Set(const std::vector<Item>& items) = 0;
    virtual void Remove(const std::vector<std::string>& keys) = 0;
    virtual void Clear() = 0;
};

} // namespace tavrin::sdk
