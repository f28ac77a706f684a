/*
 * Builds TcData from four stored preferences, through one stateless adapter that the first call
 * creates.
 */
#include "platform/tcf/tcf_manager.h"

#include "engine/preferences.h"

namespace tavrin::pelk {

TcData TcDataManagerAndroidAdapter::GetTcData() const {
    const auto& preferences = Preferences::Instance();
    // The values go by position, so they must keep the order of TcData's fields.
    return {preferences.GetString("IABTCF_PurposeConsents"), preferences.GetString("IABTCF_PurposeLegitimateInterests"),
            preferences.GetInt("IABTCF_CmpSdkID"), preferences.GetInt("IABTCF_CmpSdkVersion")};
}

TcData TcfManager::GetTcData() {
    static const TcDataManagerAndroidAdapter adapter;
    return adapter.GetTcData();
}

} // namespace tavrin::pelk
