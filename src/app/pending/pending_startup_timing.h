/*
 * Drops the mark for the end of the first scene's load.
 */
#pragma once

#include "game/core/ports/i_startup_timing.h"

namespace tavrin::cindra {

class PendingStartupTiming final : public IStartupTiming {
public:
    void RecordFirstSceneLoadEnded() override {}
};

} // namespace tavrin::cindra
