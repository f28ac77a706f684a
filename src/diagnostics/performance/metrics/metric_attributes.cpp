/*
 * Stores attributes as a flat list searched by name, with Set as the single way in, so that no
 * name occurs twice.
 */
#include "diagnostics/performance/metrics/metric_attributes.h"

#include <algorithm>

namespace tavrin::pelk {

bool MetricAttribute::ValidateName(std::string_view name) {
    // A separator may not come first: "os.family" passes, while ".os", "OS" and an empty name
    // fail.
    return !name.empty() && name.find_first_of("._-") != 0 &&
           name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789._-") == std::string_view::npos;
}

MetricAttributeSequence::MetricAttributeSequence(std::initializer_list<MetricAttribute> attributes) {
    // Goes through Set, so of two entries with one name the later value wins.
    for (const auto& attribute : attributes)
        Set(attribute);
}

const std::string* MetricAttributeSequence::TryGetValue(std::string_view name) const {
    const auto found = std::ranges::find(m_Attributes, name, &MetricAttribute::Name);
    return found == m_Attributes.end() ? nullptr : &found->Value;
}

void MetricAttributeSequence::Set(MetricAttribute attribute) {
    const auto found = std::ranges::find(m_Attributes, attribute.Name, &MetricAttribute::Name);
    if (found == m_Attributes.end())
        m_Attributes.push_back(std::move(attribute));
    else
        *found = std::move(attribute);
}

void MetricAttributeSequence::MergeWith(const MetricAttributeSequence& other) {
    for (const auto& attribute : other)
        Set(attribute);
}

bool MetricAttributeSequence::operator==(const MetricAttributeSequence& other) const {
    // Equal whatever the order: {a=1, b=2} matches {b=2, a=1}. Metric::SetAttributes relies on
    // this to find an existing series.
    return std::ranges::is_permutation(m_Attributes, other.m_Attributes);
}

} // namespace tavrin::pelk
