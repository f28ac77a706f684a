#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::pelk {

struct MetricAttribute {
    /// Lower-case letters and digits, and after the first also ".", "_" and "-".
    static bool ValidateName(std::string_view name);
    static bool ValidateValue(std::string_view value) { return ValidateName(value); }

    std::string ToString() const { return Name + '=' + Value; }
    bool operator==(const MetricAttribute&) const = default;

    std::string Name;
    std::string Value;
};

/// Values by name, in the order in which the names were first set. That order does not count for equality.
class MetricAttributeSequence {
public:
    MetricAttributeSequence() = default;
    MetricAttributeSequence(std::initializer_list<MetricAttribute> attributes);

    std::size_t Count() const { return m_Attributes.size(); }
    auto begin() const { return m_Attributes.begin(); }
    auto end() const { return m_Attributes.end(); }

    bool ContainsKey(std::string_view name) const { return TryGetValue(name) != nullptr; }
    /// Null when the name is not set.
    const std::string* TryGetValue(std::string_view name) const;

    void Set(MetricAttribute attribute);
    void MergeWith(const MetricAttributeSequence& other);

    bool operator==(const MetricAttributeSequence& other) const;

private:
    std::vector<MetricAttribute> m_Attributes;
};

} // namespace tavrin::pelk
