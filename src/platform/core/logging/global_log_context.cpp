/*
 * Keeps a process-wide list of named enrichers and runs them on each event given to Enrich. Access
 * to the list goes through entriesMutex, and Enrich works on a copy taken under that lock.
 */
#include "platform/core/logging/global_log_context.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace tavrin::pelk {
namespace {

struct Entry {
    std::string Name;
    LogEnricher Enricher;
};

// Both are initialised at compile time, so code that runs during static set-up finds them ready.
constinit std::mutex entriesMutex;
constinit std::vector<Entry> entries;

std::vector<Entry> CopyEntries() {
    const std::scoped_lock lock(entriesMutex);
    return entries;
}

} // namespace

void GlobalLogContext::SetProperty(const std::string& name, LogValue value) {
    Set(name, WithProperty(name, std::move(value)));
}

void GlobalLogContext::Set(const std::string& name, LogEnricher enricher) {
    if (name.empty())
        throw std::invalid_argument("name must not be empty");
    if (!enricher)
        throw std::invalid_argument("enricher is missing");

    const std::scoped_lock lock(entriesMutex);
    // A replaced enricher keeps its place in the list. The order matters, because a property that
    // is added only if absent yields to those added earlier.
    if (const auto found = std::ranges::find(entries, name, &Entry::Name); found != entries.end())
        found->Enricher = std::move(enricher);
    else
        entries.push_back({name, std::move(enricher)});
}

void GlobalLogContext::Remove(std::string_view name) {
    const std::scoped_lock lock(entriesMutex);
    std::erase_if(entries, [name](const Entry& entry) { return entry.Name == name; });
}

void GlobalLogContext::Clear() {
    const std::scoped_lock lock(entriesMutex);
    entries.clear();
}

// A change made while this runs counts from the next copy on, so an enricher just removed may
// still run.
void GlobalLogContext::Enrich(LogEvent& event) {
    // Enrichers run outside the lock, so one may log or change the context itself.
    for (const auto& entry : CopyEntries())
        ApplyEnricher(entry.Enricher, event);
}

} // namespace tavrin::pelk
