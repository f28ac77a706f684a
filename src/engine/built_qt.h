#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

/// Whether `runningQt`, a version as `qVersion()` gives it, is the Qt that the engine was built with. The engine reads
/// a little of Qt's private API, whose members it finds where that Qt has them, and so only on that very Qt.
bool IsBuiltQt(std::string_view runningQt);

/// The version of the Qt that the program runs on, or of the one that a test stands in for it.
const char* RunningQt();

/// Whether the program runs on the Qt that it was built with. What is made on another leaves Qt's private API alone.
inline bool RunsOnBuiltQt() {
    return IsBuiltQt(RunningQt());
}

/// For as long as it lives, `RunningQt` gives `version` instead, so that a test sees what the engine makes on another
/// Qt.
class StandInQt {
public:
    explicit StandInQt(std::string version);
    ~StandInQt();
    StandInQt(const StandInQt&) = delete;
    StandInQt& operator=(const StandInQt&) = delete;

private:
    std::optional<std::string> m_Before;
};

} // namespace tavrin
