#include "analytics/conversion/event_processor.h"

#include <algorithm>

namespace tavrin::skad::EventProcessor {
namespace {

bool IsActive(const ConversionEvent& event, const Counters& counters) {
    if (event.Type == SKAdNetworkConfig::EVENT_INSTALL || event.Type == SKAdNetworkConfig::EVENT_STUB)
        return false;
    if (const auto counter = counters.find(event.Type); counter != counters.end())
        return counter->second >= event.Amount;
    return event.Type == SKAdNetworkConfig::EVENT_AND &&
           std::ranges::all_of(event.Events, [&](const auto& operand) { return IsActive(operand, counters); });
}

int HighestActive(const std::vector<ConversionEvent>& events, const Counters& counters) {
    for (auto position = events.size(); position-- > 0;)
        if (IsActive(events[position], counters))
            return static_cast<int>(position);
    return 0;
}

} // namespace

int ApplyEvent(const SKAdNetworkConfig& config, int conversionValue, const Counters& counters) {
    if (!config.Sections)
        return HighestActive(config.RawEvents.value(), counters);

    int value = conversionValue;
    for (const auto& [name, section] : *config.Sections) {
        if (const int position = HighestActive(section.Events, counters); position != 0) {
            const int mask = ((1 << section.BitCount) - 1) << section.StartBit;
            value = (value & ~mask) | (position << section.StartBit);
        }
    }
    return std::max(conversionValue, value);
}

} // namespace tavrin::skad::EventProcessor
