#pragma once

#include "sdk/audience_network/i_audience_network.h"
#include "sdk/journal/journal.h"

namespace tavrin::sdk {

/// Records its calls in the journal "audience_network".
class LocalAudienceNetwork final : public IAudienceNetwork {
public:
    void SetDataProcessingOptions(const std::vector<std::string>& options, std::optional<Location> location) override;

private:
    Journal m_Journal{"audience_network"};
};

} // namespace tavrin::sdk
