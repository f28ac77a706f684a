#pragma once

#include <string>
#include <vector>

namespace tavrin::test {

/// Collects what the game prints while it lives. A test that fails shows the errors; CINDRA_LOG=1 shows all.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::vector<std::string> Lines() const;

    /// The number of lines that hold `text`.
    int Count(std::string_view text) const;
};

} // namespace tavrin::test
