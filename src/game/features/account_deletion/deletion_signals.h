#pragma once

namespace tavrin::cindra {

/// Fired when a request to schedule the deletion has ended, even in failure: listeners read the stored status.
struct SuccessfulScheduleAppleAccountDeletionSignal {};

struct SuccessfulCancelAppleAccountDeletionSignal {};

} // namespace tavrin::cindra
