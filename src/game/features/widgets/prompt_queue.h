#pragma once

#include <QObject>

#include <deque>
#include <functional>

namespace tavrin::cindra {

class PopupWithMessage;

/// Lets the popups that the game brings up by itself come one at a time: one that comes while another is up waits
/// until that one is done, so that none lies under another, and they come in the order they were asked for.
///
///     queue.OpenPopup(*this, [this]() -> PopupWithMessage& {
///         return PopupContainer::Open(*this, "Cindra.Hud/NotificationPopupRequest");
///     });
class PromptQueue : public QObject {
public:
    /// Ends a prompt's turn. Running it again, or after the queue has gone, does nothing.
    using Done = std::function<void()>;
    using Opener = std::function<void(Done done)>;

    /// Runs `open` now, or once the prompts before it are done. What it opens must run `done` once it has gone.
    void Open(Opener open);

    /// Opens the popup that `open` gives once its turn comes. The turn ends as the popup hides or goes; should `owner`
    /// have gone by then, the turn passes on.
    void OpenPopup(QObject& owner, std::function<PopupWithMessage&()> open);

    bool IsPromptUp() const { return m_IsPromptUp; }

private:
    void OpenNext();

    std::deque<Opener> m_Waiting;
    bool m_IsPromptUp = false;
    int m_Turn = 0;
};

} // namespace tavrin::cindra
