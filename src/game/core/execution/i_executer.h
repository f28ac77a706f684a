#pragma once

#include "engine/task.h"

namespace tavrin::cindra {

/// Ties timed routines to the game scene, for objects that outlive it.
class IExecuter {
public:
    virtual ~IExecuter() = default;

    /// The routine runs on to its end, or until the scene is destroyed.
    virtual void DelayExecute(Task<> routine) = 0;
};

} // namespace tavrin::cindra
