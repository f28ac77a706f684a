#pragma once

#include "engine/files.h"
#include "playthrough/support/playthrough.h"

namespace tavrin::cindra {

class StartingUp : public test::Playthrough {
public:
    /// The analytics events so far, a service's start or end followed by its name.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const auto& entry : ReadJournal("analytics")) {
            if (entry["call"] != "LogEvent")
                continue;
            events.push_back(entry["name"]);
            if (const auto& parameters = entry["parameters"]; parameters.contains("service_name"))
                events.back() += " " + parameters["service_name"].get<std::string>();
        }
        return events;
    }

    void WriteDebugConfig(std::string_view content) { ReplaceFile(Paths().Config / "debug-config.json", content); }
};

} // namespace tavrin::cindra
