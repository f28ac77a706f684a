#pragma once

#include "game/features/widgets/popup_with_message.h"

#include <memory>

namespace tavrin::cindra {

/// Opens popups in the layer that every scene keeps for them.
struct PopupContainer {
    /// Constructs a `Popup` from `arguments` and shows it. It lives until it is closed or `owner` goes; to refer to it
    /// from outside its own handlers, keep a `QPointer`.
    template <std::derived_from<PopupWithMessage> Popup = PopupWithMessage, class... Arguments>
    static Popup& Open(QObject& owner, Arguments&&... arguments) {
        Popup& popup = Make<Popup>(owner, std::forward<Arguments>(arguments)...);
        popup.PopupWithMessage::Show();
        return popup;
    }

    /// Constructs a `Popup` as `Open` does, hidden, and makes its looks ahead for a `Show` that is soon to come.
    template <std::derived_from<PopupWithMessage> Popup = PopupWithMessage, class... Arguments>
    static Popup& Prepare(QObject& owner, Arguments&&... arguments) {
        Popup& popup = Make<Popup>(owner, std::forward<Arguments>(arguments)...);
        popup.PopupWithMessage::Prepare();
        return popup;
    }

private:
    template <class Popup, class... Arguments>
    static Popup& Make(QObject& owner, Arguments&&... arguments) {
        auto popup = std::make_unique<Popup>(std::forward<Arguments>(arguments)...);
        popup->setParent(&owner);
        return *popup.release();
    }
};

} // namespace tavrin::cindra
