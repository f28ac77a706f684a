#pragma once

#include <string>
#include <string_view>

namespace tavrin::pelk {

/// An app's page in a store: "{0}" is the app's identifier, "{1}" the store's host.
inline constexpr std::string_view AndroidRatingURI = "http://{1}/store/apps/details?id={0}";
inline constexpr std::string_view iOSRatingURI = "http://{1}/us/app/apple-store/{0}?mt=8";

/// The page on the host that the setting "store.host" names.
std::string StorePageLink(std::string_view appIdentifier);

} // namespace tavrin::pelk
