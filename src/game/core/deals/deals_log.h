#pragma once

#include "platform/core/logging/log_manager.h"

namespace tavrin::cindra {

/// The channel that the deal supply shares with its sets.
inline pelk::Logger DealsLog() {
    return pelk::LogManager::ForChannel("DeckDataManager");
}

} // namespace tavrin::cindra
