/*
 * Keeps each logged event in memory in the order of arrival, and lets a test look one up by name
 * and read its parameters as text.
 */
#include "analytics/capture/tracking_capture.h"

namespace tavrin::cindra {

std::string TrackingCapture::Event::operator[](std::string_view parameter) const {
    const auto found = std::ranges::find(Parameters, parameter, &tracking::Parameter::Name);
    if (found == Parameters.end())
        throw std::out_of_range(fmt::format("{} has no parameter {}", Name, parameter));
    return tracking::ValueText(*found);
}

std::vector<std::string> TrackingCapture::Names() const {
    std::vector<std::string> names;
    std::ranges::transform(Events, std::back_inserter(names), &Event::Name);
    return names;
}

const TrackingCapture::Event& TrackingCapture::Last(std::string_view name) const {
    // Searching from the back finds the latest of several events with one name.
    const auto found = std::ranges::find(Events.rbegin(), Events.rend(), name, &Event::Name);
    if (found == Events.rend())
        throw std::out_of_range(fmt::format("{} was not sent", name));
    return *found;
}

void TrackingCapture::LogEvent(std::string_view name, std::span<const sdk::AnalyticsParameter> parameters) {
    // The views need not outlive the call, so the name and the parameters are copied.
    Events.push_back({std::string(name), {parameters.begin(), parameters.end()}});
}

} // namespace tavrin::cindra
