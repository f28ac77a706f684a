/*
 * Owns the delayed routines, so that none of them runs on after this object is gone.
 */
#pragma once

#include "game/core/execution/i_executer.h"

#include <vector>

namespace tavrin::cindra {

class ExecuteManager final : public IExecuter {
public:
    ~ExecuteManager() override;

    void DelayExecute(Task<> routine) override;

private:
    std::vector<Task<>> m_Routines;
};

} // namespace tavrin::cindra
