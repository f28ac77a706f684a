#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrin::skad {

/// A milestone: a counter that has reached `Amount`, or the "and" of `Events`.
struct ConversionEvent {
    std::string Type;
    int Amount = 0;
    std::vector<ConversionEvent> Events;
};

/// Some bits of the conversion value, which hold the position of the highest milestone reached.
struct ConversionValueSection {
    int StartBit = 0;
    int BitCount = 0;
    std::vector<ConversionEvent> Events;
};

/// How milestones make up the conversion value: by sections of its six bits, or as one list.
struct SKAdNetworkConfig {
    static constexpr std::string_view EVENT_TYPE_ABSOLUTE = "absolute";
    static constexpr std::string_view EVENT_TYPE_CUMULATIVE = "cumulative";
    static constexpr std::string_view EVENT_DAY = "day";
    static constexpr std::string_view EVENT_INSTALL = "install";
    static constexpr std::string_view EVENT_STUB = "stub";
    static constexpr std::string_view EVENT_AND = "and";

    using NamedSections = std::vector<std::pair<std::string, ConversionValueSection>>;

    std::map<std::string, std::string> EventSettings; ///< How each event type is counted.
    std::optional<NamedSections> Sections;
    std::optional<std::vector<ConversionEvent>> RawEvents;

    /// Raises when the text is not JSON of this shape.
    static SKAdNetworkConfig Parse(std::string_view json);

    bool IsEventCumulative(const std::string& eventType) const;

    /// Raises `std::invalid_argument` for the first rule that is broken.
    void Validate() const;

private:
    void ValidateSections() const;
    void ValidateRawEvents() const;
    void ValidateTypes(const std::vector<ConversionEvent>& events) const;
};

} // namespace tavrin::skad
