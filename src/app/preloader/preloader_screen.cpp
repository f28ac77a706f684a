#include "app/preloader/preloader_screen.h"

#include "engine/lifecycle.h"
#include "engine/start_error.h"

namespace tavrin::cindra {

PreloaderScreen::PreloaderScreen(LoadingBar& bar)
    : m_View(Layer::Screens, "Cindra.App/Preloader", this, {{"bar", QVariant::fromValue(&bar)}}) {}

void PreloaderScreen::ShowFailure(const std::exception_ptr& error) {
    // Only a `StartError` is worded for the player. The log has the others, and the detail of each: it names files
    // and folders of the player's account, which have no place in a screenshot.
    try {
        std::rethrow_exception(error);
    } catch (const StartError& refusal) {
        m_Failure = refusal.what();
    } catch (const std::exception&) {
        m_Failure = tr("Something went wrong while loading. Please close the game and open it again.");
    }
    // The game scene may have come far enough to put screens of its own over this one.
    m_View.Raise();
    emit changed();
}

void PreloaderScreen::SetWaiting(bool waiting) {
    m_Waiting = waiting;
    emit changed();
}

void PreloaderScreen::Quit() {
    Lifecycle::Instance().Quit();
}

} // namespace tavrin::cindra
