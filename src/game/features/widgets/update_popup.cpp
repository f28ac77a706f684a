/*
 * Wires the popup so that dismissing it counts as a click on the later button, which closes it and
 * runs the handlers added for later.
 */
#include "game/features/widgets/update_popup.h"

namespace tavrin::cindra {

UpdatePopup::UpdatePopup() : PopupWithMessage("Cindra.Widgets/UpdateOffer") {
    AddSecondButtonClickHandler([this] { Close(); });
    SetDismissHandler([this] { LaterButton().Click(); });
}

void UpdatePopup::SetUpdateClickHandler(Action action) {
    connect(&UpdateButton(), &PopupButton::OnClick, this, std::move(action));
}

void UpdatePopup::SetLaterClickHandler(Action action) {
    connect(&LaterButton(), &PopupButton::OnClick, this, std::move(action));
}

} // namespace tavrin::cindra
