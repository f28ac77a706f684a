#pragma once

namespace tavrin::pelk {

struct BadgesManager {
    /// On this platform the launcher counts an app's notifications by itself.
    static void SetBadgesCount(int /*count*/) {}
};

} // namespace tavrin::pelk
