/*
 * Formats all four fields into one text, which std::hash for this type also hashes, so equal
 * values hash alike.
 */
#include "platform/tcf/tc_data.h"

#include <fmt/format.h>

namespace tavrin::pelk {

std::string TcData::ToString() const {
    return fmt::format("PurposeConsents: {0}, PurposeLegitimateInterests: {1}, CmpSdkId: {2}, CmpSdkVersion: {3}",
                       PurposeConsents, PurposeLegitimateInterests, CmpSdkId, CmpSdkVersion);
}

} // namespace tavrin::pelk
