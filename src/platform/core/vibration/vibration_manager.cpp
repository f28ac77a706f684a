#include "platform/core/vibration/vibration_manager.h"

#include <exception>
#include <functional>

namespace tavrin::pelk {

void VibrationManager::TryToCall(void (NativeVibrationControllerBase::*vibration)()) {
    try {
        if (m_VibrationController)
            std::invoke(vibration, *m_VibrationController);
    } catch (const std::exception&) {
        // Many tablets have no vibrator, and the card move that asked for the buzz must go on.
    }
}

} // namespace tavrin::pelk
