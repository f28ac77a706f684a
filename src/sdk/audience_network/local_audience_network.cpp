/*
 * Journals the privacy options as they are handed over.
 */
#include "sdk/audience_network/local_audience_network.h"

namespace tavrin::sdk {

void LocalAudienceNetwork::SetDataProcessingOptions(const std::vector<std::string>& options,
                                                    std::optional<Location> location) {
    nlohmann::ordered_json entry{{"call", "SetDataProcessingOptions"}, {"options", options}};
    // Without a location both keys are left out, which keeps it distinct from a location of 0 and
    // 0.
    if (location) {
        entry["country"] = location->Country;
        entry["state"] = location->State;
    }
    m_Journal.Append(entry);
}

} // namespace tavrin::sdk
