/*
 * Holds delayed routines and stops those left when it is destroyed.
 */
#include "game/core/execution/execute_manager.h"

namespace tavrin::cindra {

ExecuteManager::~ExecuteManager() {
    // The list is emptied before the loop, so stopping a routine cannot disturb the iteration by
    // changing m_Routines.
    for (auto& routine : std::exchange(m_Routines, {}))
        routine.Stop();
}

void ExecuteManager::DelayExecute(Task<> routine) {
    // Finished routines are dropped only here, which keeps the list from growing with each call.
    std::erase_if(m_Routines, std::mem_fn(&Task<>::IsDone));
    m_Routines.push_back(std::move(routine));
}

} // namespace tavrin::cindra
