/*
 * Runs a popup's life apart from that of its view. `Show` takes the prepared view or makes one,
 * and `Hide` flips the state at once but lets the view go only after the fade. `Close` does the
 * same and then deletes the object, provided it has a parent. The setters return the popup so that
 * calls can be chained.
 */
#include "game/features/widgets/popup_with_message.h"

#include "engine/clock.h"
#include "engine/text.h"

namespace tavrin::cindra {
namespace {

/// A little longer than the frame's closing motion.
constexpr auto FadeTime = 150ms;

} // namespace

PopupWithMessage::PopupWithMessage(std::string viewType, Layer layer)
    : m_ViewType(std::move(viewType)), m_Layer(layer) {}

PopupWithMessage& PopupWithMessage::SetText(std::string_view text) {
    m_Text = ToQString(text);
    emit textChanged();
    return *this;
}

PopupWithMessage& PopupWithMessage::SetSecondText(std::string_view text) {
    m_SecondText = ToQString(text);
    emit textChanged();
    return *this;
}

PopupWithMessage& PopupWithMessage::SetFirstButtonText(std::string_view text) {
    FirstButton.SetText(text);
    return *this;
}

PopupWithMessage& PopupWithMessage::SetSecondButtonText(std::string_view text) {
    SecondButton.SetText(text);
    return *this;
}

PopupWithMessage& PopupWithMessage::SetTreyButtonText(std::string_view text) {
    TreyButton.SetText(text);
    return *this;
}

PopupWithMessage& PopupWithMessage::AddFirstButtonClickHandler(Action action) {
    FirstButton.SetAction(std::move(action));
    return *this;
}

PopupWithMessage& PopupWithMessage::AddSecondButtonClickHandler(Action action) {
    SecondButton.SetAction(std::move(action));
    return *this;
}

PopupWithMessage& PopupWithMessage::AddTreyButtonClickHandler(Action action) {
    TreyButton.SetAction(std::move(action));
    return *this;
}

PopupWithMessage& PopupWithMessage::HideFirstButton() {
    FirstButton.SetVisible(false);
    return *this;
}

PopupWithMessage& PopupWithMessage::HideSecondButton() {
    SecondButton.SetVisible(false);
    return *this;
}

PopupWithMessage& PopupWithMessage::HideTreyButton() {
    TreyButton.SetVisible(false);
    return *this;
}

PopupWithMessage& PopupWithMessage::SetDismissHandler(Action action) {
    m_DismissHandler = std::move(action);
    return *this;
}

void PopupWithMessage::Prepare() {
    // Does nothing once the popup is closed, has a view or has one in preparation.
    if (!m_IsClosed && !m_View && !m_Next)
        m_Next = PreparedView(m_Layer, m_ViewType, this);
}

void PopupWithMessage::Show() {
    if (m_IsClosed)
        return;
    // A `Show` during the fade keeps the view that is still there; without this, the pending
    // release would close it under the popup now shown.
    m_Releasing.Stop();
    if (!m_View)
        m_View = m_Next ? m_Next.Take() : View(m_Layer, m_ViewType, this);
    m_View.Raise();
    // Showing a popup that is already up only raises it, without signals.
    if (std::exchange(m_IsShown, true))
        return;
    emit shownChanged();
    emit OnShown();
}

void PopupWithMessage::Hide() {
    if (!std::exchange(m_IsShown, false))
        return;
    // Set before the signals, so that a handler that calls `Show` can stop this release.
    m_Releasing = ReleaseWhenFaded();
    emit shownChanged();
    emit OnHidden();
}

void PopupWithMessage::Close() {
    if (!parent()) {
        Hide();
        return;
    }
    if (std::exchange(m_IsClosed, true))
        return;
    // Not left to `Hide`, which returns early for a popup that is not up, such as one only
    // prepared. That one is destroyed too, and raises `OnClosed` without `OnHidden`.
    DestroyWhenFaded();
    Hide();
    emit OnClosed();
}

void PopupWithMessage::Dismiss() {
    // A copy, so the handler may set another one while it runs.
    if (const Action handler = m_DismissHandler)
        handler();
    else
        Close();
}

void PopupWithMessage::Settle() {
    for (PopupButton* button : {&FirstButton, &SecondButton, &TreyButton})
        button->Settle();
}

Task<> PopupWithMessage::ReleaseWhenFaded() {
    co_await RealDelay(FadeTime);
    m_View.Close();
}

Task<> PopupWithMessage::DestroyWhenFaded() {
    co_await RealDelay(FadeTime);
    deleteLater();
}

} // namespace tavrin::cindra
