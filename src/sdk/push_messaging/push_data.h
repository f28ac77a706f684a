#pragma once

#include <map>
#include <string>

namespace tavrin::sdk {

/// The data map of a push message: the texts in the "data" object of its JSON. Any other message has an empty one.
std::map<std::string, std::string> PushDataOf(const std::string& message);

} // namespace tavrin::sdk
