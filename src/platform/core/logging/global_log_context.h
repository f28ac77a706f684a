#pragma once

#include "platform/core/logging/enrichers.h"
#include "platform/core/logging/type_name.h"

namespace tavrin::pelk {

/// Properties that may change while the app runs, for every logger configured with `FromGlobalContext`.
/// Safe to change while other threads log.
class GlobalLogContext {
public:
    static void SetProperty(const std::string& name, LogValue value);

    /// Replaces the enricher of that name. Throws std::invalid_argument for an empty name or enricher.
    static void Set(const std::string& name, LogEnricher enricher);

    template <std::invocable<LogEvent&> Enricher>
    static void Set(Enricher enricher) {
        Set(FullTypeName(typeid(Enricher)), std::move(enricher));
    }

    static void Remove(std::string_view name);
    static void Clear();

    static void Enrich(LogEvent& event);
};

inline LogEnricher FromGlobalContext() {
    return GlobalLogContext::Enrich;
}

} // namespace tavrin::pelk
