#pragma once

#include "game/features/widgets/popup_with_message.h"
#include "platform/rateus/rate_us_manager.h"

namespace tavrin::cindra {

/// The game's own question, in front of the platform's rating dialog.
class RateUsWindow : public PopupWithMessage {
    Q_OBJECT

public:
    explicit RateUsWindow(pelk::RateUsManager& manager);

    /// `onAnswer` is called only if the player goes on to the platform's dialog.
    void Show(pelk::rateus::PopupCallback onAnswer);

    /// Replaces what leaving the window without rating does.
    void AddActionOnClose(Action action);

private:
    pelk::RateUsManager& m_Manager;
};

} // namespace tavrin::cindra
