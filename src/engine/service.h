#pragma once

#include <stdexcept>

namespace tavrin {

/// A facility of the running `Engine`, which owns exactly one of each. Only the engine has these: game and platform
/// objects are handed to those who need them.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Instance() {
        if (!s_Instance)
            throw std::logic_error("No engine is running");
        return static_cast<T&>(*s_Instance);
    }

    static bool Exists() { return s_Instance != nullptr; }

protected:
    Service() { s_Instance = this; }
    ~Service() { s_Instance = nullptr; }

private:
    static inline Service* s_Instance = nullptr;
};

} // namespace tavrin
