#pragma once

#include "game/features/widgets/popup_with_message.h"

namespace tavrin::cindra {

/// Offers an update. Its later button always closes it, and handlers add up instead of replacing each other.
class UpdatePopup : public PopupWithMessage {
    Q_OBJECT

public:
    UpdatePopup();

    void SetUpdateClickHandler(Action action);
    void SetLaterClickHandler(Action action);
    void SetLaterButton(bool visible) { LaterButton().SetVisible(visible); }

private:
    PopupButton& UpdateButton() { return FirstButton; }
    PopupButton& LaterButton() { return SecondButton; }
};

} // namespace tavrin::cindra
