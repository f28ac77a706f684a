#pragma once

#include <map>
#include <string>
#include <vector>

namespace tavrin::pelk {

struct SupportConstants {
    static constexpr char LoggerChanelName[] = "Support";
};

/// What is not known is empty.
struct SupportLoginData {
    std::string UserId{};
    std::string Name{};
    std::string Email{};
};

using SupportTags = std::vector<std::string>;
using SupportPushData = std::map<std::string, std::string>;

} // namespace tavrin::pelk
