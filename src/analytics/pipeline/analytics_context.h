#pragma once

#include "analytics/pipeline/text_map.h"

namespace tavrin::cindra {

/// Facts about the device and the player that are added to what is sent.
class IAnalyticsContext {
public:
    virtual ~IAnalyticsContext() = default;

    virtual const TextMap& Parameters() const = 0;
    virtual void SetParameter(const std::string& key, std::string value) = 0;
    /// Raises `std::out_of_range` for a key that is not set.
    virtual const std::string& GetParameter(const std::string& key) const = 0;

    /// For reports that may be due before start-up has learnt everything.
    std::string GetParameterOrEmpty(const std::string& key) const {
        return Parameters().count(key) > 0 ? GetParameter(key) : std::string();
    }
};

class AnalyticsContext final : public IAnalyticsContext {
public:
    const TextMap& Parameters() const override { return m_Parameters; }
    void SetParameter(const std::string& key, std::string value) override { m_Parameters[key] = std::move(value); }
    const std::string& GetParameter(const std::string& key) const override { return m_Parameters.at(key); }

private:
    TextMap m_Parameters;
};

/// The app's one context, which start-up fills.
struct GlobalAnalyticsContext {
    AnalyticsContext GenericContext;
};

} // namespace tavrin::cindra
