/*
 * Meets the help desk's contract with a set-up that does nothing.
 */
#pragma once

#include "game/core/ports/i_help_desk.h"

namespace tavrin::cindra {

struct PendingHelpDesk : IHelpDesk {
    void InitSupport() override {}
};

} // namespace tavrin::cindra
