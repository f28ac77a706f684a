#include "analytics/conversion/skadnetwork_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace tavrin::skad {
namespace {

using nlohmann::ordered_json;

constexpr int MaxBitCount = 6;

template <class... Values>
void Require(bool condition, fmt::format_string<Values...> problem, Values&&... values) {
    if (!condition)
        throw std::invalid_argument(fmt::format(problem, std::forward<Values>(values)...));
}

// Null when it is missing.
ordered_json Member(const ordered_json& object, const std::string& name) {
    return object.value(name, ordered_json());
}

std::vector<ConversionEvent> ReadEvents(const ordered_json& list) {
    std::vector<ConversionEvent> events;
    for (const auto& event : list)
        events.push_back({event.value("Type", ""), event.value("Amount", 0), ReadEvents(Member(event, "Events"))});
    return events;
}

ConversionValueSection ReadSection(const ordered_json& section) {
    return {section.value("StartBit", 0), section.value("BitCount", 0), ReadEvents(Member(section, "Events"))};
}

} // namespace

SKAdNetworkConfig SKAdNetworkConfig::Parse(std::string_view json) {
    const auto root = ordered_json::parse(json);
    SKAdNetworkConfig config;
    if (const auto settings = Member(root, "EventSettings"); !settings.is_null())
        settings.get_to(config.EventSettings);
    if (const auto sections = Member(root, "Sections"); !sections.is_null()) {
        config.Sections.emplace();
        for (const auto& [name, section] : sections.items())
            config.Sections->emplace_back(name, ReadSection(section));
    }
    if (const auto events = Member(root, "RawEvents"); !events.is_null())
        config.RawEvents = ReadEvents(events);
    return config;
}

bool SKAdNetworkConfig::IsEventCumulative(const std::string& eventType) const {
    const auto setting = EventSettings.find(eventType);
    return setting != EventSettings.end() && setting->second == EVENT_TYPE_CUMULATIVE;
}

void SKAdNetworkConfig::Validate() const {
    Require(Sections.has_value() != RawEvents.has_value(), "you must specify Sections or RawEvents (but not both)");
    if (Sections)
        ValidateSections();
    else
        ValidateRawEvents();
}

void SKAdNetworkConfig::ValidateSections() const {
    std::vector<std::pair<std::int64_t, std::int64_t>> spans;
    std::int64_t totalBitCount = 0;
    for (const auto& [name, section] : *Sections) {
        spans.emplace_back(section.StartBit, section.BitCount);
        totalBitCount += section.BitCount;
    }
    Require(totalBitCount <= MaxBitCount, "totalBitCount > 6");

    for (const auto& [name, section] : *Sections)
        Require(static_cast<double>(section.Events.size()) <= std::exp2(section.BitCount),
                "too many events in section: {}", name);

    std::ranges::sort(spans);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        const auto [start, count] = spans[i - 1];
        const auto [nextStart, nextCount] = spans[i];
        Require(nextStart >= start + count, "section ({0},{1}) intersects section ({2},{3})", start, count, nextStart,
                nextCount);
    }

    for (const auto& [name, section] : *Sections)
        ValidateTypes(section.Events);
}

void SKAdNetworkConfig::ValidateRawEvents() const {
    const auto& events = *RawEvents;
    Require(events.size() <= 1U << MaxBitCount, "too many events in RawEvents");
    for (std::size_t i = 0; i < events.size(); ++i)
        Require(events[i].Type != EVENT_AND || !events[i].Events.empty(),
                "no arguments for AND operation in RawEvent: {}", i);
    ValidateTypes(events);
}

void SKAdNetworkConfig::ValidateTypes(const std::vector<ConversionEvent>& events) const {
    constexpr std::array reserved{EVENT_INSTALL, EVENT_STUB, EVENT_DAY, EVENT_AND};
    for (const auto& event : events)
        Require(std::ranges::count(reserved, event.Type) > 0 || EventSettings.contains(event.Type),
                "unknown event type: {}", event.Type);
}

} // namespace tavrin::skad
