#pragma once

#include "engine/clock.h"

namespace tavrin {

/// Whether the player is with the game, as a phone would tell it. Game time stands still while the player is away.
class Lifecycle : public QObject, public Service<Lifecycle> {
    Q_OBJECT

public:
    bool IsFocused() const { return !m_Away; }
    bool IsQuitting() const { return m_Quitting; }

    /// Sends the one "not paused" notification with which a run begins.
    void Begin() { emit OnPauseChanged(false); }

    void SetWindowFocused(bool focused);

    /// A native screen, such as the help desk, takes the focus for as long as it covers the game.
    void SetCovered(bool covered);

    /// On the next turn of the main loop: focus loss, pause, `OnQuit`, the pending writes, `OnEnded`.
    void Quit();

signals:
    void OnFocusChanged(bool focused);
    void OnPauseChanged(bool paused);
    void OnQuit();
    void OnEnded();

private:
    void Update();
    void End();

    bool m_WindowFocused = true;
    bool m_Covered = false;
    bool m_Quitting = false;
    std::optional<Clock::Hold> m_Away;
};

} // namespace tavrin
