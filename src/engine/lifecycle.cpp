#include "engine/lifecycle.h"

#include "engine/file_writer.h"
#include "engine/preferences.h"

namespace tavrin {

void Lifecycle::SetWindowFocused(bool focused) {
    m_WindowFocused = focused;
    Update();
}

void Lifecycle::SetCovered(bool covered) {
    m_Covered = covered;
    Update();
}

void Lifecycle::Quit() {
    if (!std::exchange(m_Quitting, true))
        Post(*this, [this] { End(); });
}

void Lifecycle::Update() {
    const bool focused = m_WindowFocused && !m_Covered && !m_Quitting;
    if (focused == IsFocused())
        return;

    if (focused) {
        m_Away.reset();
        emit OnPauseChanged(false);
        emit OnFocusChanged(true);
    } else {
        m_Away.emplace();
        emit OnFocusChanged(false);
        emit OnPauseChanged(true);
        // As the records are, so are the preferences that a full disk kept from their file: the game may end unseen.
        Preferences::Instance().Save();
    }
}

void Lifecycle::End() {
    Update(); // The game saves when it loses the focus.
    emit OnQuit();
    Preferences::Instance().Save();
    FileWriter::Instance().Wait();
    emit OnEnded();
}

} // namespace tavrin
