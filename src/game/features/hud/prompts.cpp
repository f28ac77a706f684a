/*
 * Queues the tutorial popups and the push request, so that each opens when PromptQueue calls its
 * factory and not at the time of the request. The callbacks travel inside the factory until then
 * and are tied to the popup's buttons once it exists.
 */
#include "game/features/hud/prompts.h"

#include "game/core/ports/i_push_notification_requester.h"
#include "game/features/widgets/popup_container.h"
#include "game/features/widgets/prompt_queue.h"

namespace tavrin::cindra {
namespace {

// The action may be empty, in which case the button just closes the popup. The action runs before
// Close, while the popup is still open.
Action ThenClose(Action action, PopupWithMessage& popup) {
    return [action = std::move(action), &popup] {
        if (action)
            action();
        popup.Close();
    };
}

} // namespace

void Prompts::OpenHintTutorial(Action onAccept) {
    OpenInTurn("Cindra.Hud/HintTutorial", std::move(onAccept), {});
}

void Prompts::OpenShuffleTutorial(Action onAccept) {
    OpenInTurn("Cindra.Hud/ShuffleTutorial", std::move(onAccept), {});
}

void Prompts::OpenCustomizationTutorial(Action onDecline) {
    OpenInTurn("Cindra.Hud/CustomizationTutorial", {}, std::move(onDecline));
}

void Prompts::OpenPushRequest() {
    // The flag is set at the first call, not when the popup appears, so a second call during the
    // wait queues nothing.
    if (std::exchange(m_IsPushOffered, true))
        return;
    m_Queue.OpenPopup(*this, [this]() -> PopupWithMessage& {
        auto& popup = Open("Cindra.Hud/NotificationPopupRequest", {}, {});
        return popup.AddFirstButtonClickHandler([this, &popup] { RequestPush(&popup); });
    });
}

void Prompts::OpenInTurn(std::string viewType, Action onFirst, Action onSecond) {
    m_Queue.OpenPopup(
        *this,
        [this, viewType = std::move(viewType), onFirst = std::move(onFirst),
         onSecond = std::move(onSecond)]() -> PopupWithMessage& { return Open(viewType, onFirst, onSecond); });
}

PopupWithMessage& Prompts::Open(std::string viewType, Action onFirst, Action onSecond) {
    auto& popup = PopupContainer::Open(*this, std::move(viewType));
    return popup.AddFirstButtonClickHandler(ThenClose(std::move(onFirst), popup))
        .AddSecondButtonClickHandler(ThenClose(std::move(onSecond), popup));
}

// The popup may be destroyed during the wait, so the QPointer is tested again after it.
Task<> Prompts::RequestPush(QPointer<PopupWithMessage> popup) {
    popup->FirstButton.SetInteractable(false);
    co_await m_Push.RequestPushAsync();
    if (popup)
        popup->Close();
}

} // namespace tavrin::cindra
