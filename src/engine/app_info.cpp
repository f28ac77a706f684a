/*
 * Returns the version set at build time as a new string.
 */
#include "engine/app_info.h"

namespace tavrin::app_info {

std::string Version() {
    return CINDRA_VERSION;
}

} // namespace tavrin::app_info
