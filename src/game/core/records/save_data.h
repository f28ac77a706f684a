#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin::cindra {

/// A user record: one shared object, stored as one "field,value" line per field in the file "<Name>.bik".
/// The names of its fields are part of that format, misspellings included.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    /// The lines of the file, in order.
    virtual std::vector<std::string> Save() const = 0;
    /// A line that does not fit is skipped, and a field without a line keeps its value.
    virtual void Load(std::span<const std::string> lines) = 0;
    virtual std::string_view Name() const = 0;
};

} // namespace tavrin::cindra
