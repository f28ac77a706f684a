/*
 * Makes the user enricher's names available in a second namespace, and adds constants for start-up
 * beside them.
 */
#pragma once

#include "app/logging/user_model_enricher.h"
#include "platform/core/logging/log_manager.h"

/// The start-up names that our Gridmora template expects.
namespace tavrin::gridmora::initialization {

using cindra::UserModelEnricher;
using cindra::WithUserModel;

// The channel has the same name as the one in cindra's InitializationConstants, so messages from
// both go under "Initialization".
struct InitializationConstants {
    static pelk::Logger Logger() { return pelk::LogManager::ForChannel("Initialization"); }
};

struct UserInitializationConstants {
    static constexpr char LastSessionTimeKey[] = "LastSessionTimeKey";
    static constexpr int MaxTimeSleep = 30;
};

} // namespace tavrin::gridmora::initialization
