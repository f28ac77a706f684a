#include "platform/rateus/store_links.h"

#include "engine/settings.h"

#include <fmt/format.h>

namespace tavrin::pelk {

std::string StorePageLink(std::string_view appIdentifier) {
    return fmt::format(AndroidRatingURI, appIdentifier, Settings::Instance().Get("store", "host"));
}

} // namespace tavrin::pelk
