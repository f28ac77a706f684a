#pragma once

#include "engine/prepared_view.h"
#include "engine/task.h"
#include "engine/view.h"
#include "game/features/widgets/popup_button.h"

#include <string>

namespace tavrin::cindra {

/// The base of the game's popups: two messages and three buttons. Its template is a QML file whose root is a
/// `MessagePopup`; the template's own texts stand until they are set here. No button closes the popup by itself.
///
///     auto& popup = PopupContainer::Open(*this, "Cindra.Daily/ConfirmReplay");
///     popup.SetText(question).AddFirstButtonClickHandler([&] { Replay(); popup.Close(); });
///
/// A popup that is used again is a member instead, and is shown and hidden but never closed. Its looks are taken away
/// once it has faded out after `Hide`, and made again by the next `Show`.
class PopupWithMessage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened from C++")
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(QVariant text MEMBER m_Text NOTIFY textChanged)
    Q_PROPERTY(QVariant secondText MEMBER m_SecondText NOTIFY textChanged)
    Q_PROPERTY(tavrin::cindra::PopupButton* firstButton READ First CONSTANT)
    Q_PROPERTY(tavrin::cindra::PopupButton* secondButton READ Second CONSTANT)
    Q_PROPERTY(tavrin::cindra::PopupButton* treyButton READ Trey CONSTANT)

public:
    using Action = PopupButton::Action;

    /// `viewType` names the template as "Module/File". It is created by a `Show` that finds none.
    explicit PopupWithMessage(std::string viewType, Layer layer = Layer::Popups);

    PopupWithMessage& SetText(std::string_view text);
    PopupWithMessage& SetSecondText(std::string_view text);
    PopupWithMessage& SetFirstButtonText(std::string_view text);
    PopupWithMessage& SetSecondButtonText(std::string_view text);
    PopupWithMessage& SetTreyButtonText(std::string_view text);

    /// Each replaces the action that the button had.
    PopupWithMessage& AddFirstButtonClickHandler(Action action);
    PopupWithMessage& AddSecondButtonClickHandler(Action action);
    PopupWithMessage& AddTreyButtonClickHandler(Action action);

    PopupWithMessage& HideFirstButton();
    PopupWithMessage& HideSecondButton();
    PopupWithMessage& HideTreyButton();

    /// What the close control and the back key do in place of `Close`.
    PopupWithMessage& SetDismissHandler(Action action);

    bool IsShown() const { return m_IsShown; }

    /// Makes its looks ahead, a little in each of the frames before a `Show` that is soon to come.
    void Prepare();

    /// Brings the popup up, above every other one.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();

    /// Hides the popup for good, and destroys it once it has faded. One that no `QObject` owns is only hidden.
    Q_INVOKABLE void Close();

    Q_INVOKABLE void Dismiss();

    /// Its buttons take no tap for a moment: for a popup that the player's tap has brought up under the finger.
    void Settle();

    PopupButton FirstButton{*this};
    PopupButton SecondButton{*this};
    PopupButton TreyButton{*this};

signals:
    void shownChanged();
    void textChanged();
    void OnShown();
    void OnHidden();
    void OnClosed();

private:
    PopupButton* First() { return &FirstButton; }
    PopupButton* Second() { return &SecondButton; }
    PopupButton* Trey() { return &TreyButton; }
    Task<> ReleaseWhenFaded();
    Task<> DestroyWhenFaded();

    std::string m_ViewType;
    Layer m_Layer;
    QVariant m_Text, m_SecondText;
    Action m_DismissHandler;
    bool m_IsShown = false;
    bool m_IsClosed = false;
    Task<> m_Releasing;
    PreparedView m_Next;
    View m_View;
};

} // namespace tavrin::cindra
