#pragma once

#include "engine/clock.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

#include <functional>
#include <string_view>

namespace tavrin::cindra {

/// One button of a `PopupWithMessage`.
class PopupButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A popup owns its buttons")
    Q_PROPERTY(QVariant text MEMBER m_Text NOTIFY changed)
    Q_PROPERTY(bool visible READ IsVisible NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)

public:
    using Action = std::function<void()>;

    explicit PopupButton(QObject& popup) : QObject(&popup) {}

    bool IsVisible() const { return m_IsVisible; }
    bool IsInteractable() const { return m_IsInteractable; }

    void SetText(std::string_view text);
    void SetVisible(bool visible);
    void SetInteractable(bool interactable);
    void SetAction(Action action) { m_Action = std::move(action); }

    /// Takes no tap for a moment, as a button must that has just come where the player tapped another: the second tap
    /// of a quick pair, which comes within this time, was meant for that one.
    void Settle() { m_SettledAt = Clock::Instance().RealTime() + SettleTime; }
    static constexpr Seconds SettleTime = 0.3s;

    Q_INVOKABLE void Click();

signals:
    void changed();

    /// Raised before the action runs, for listeners that a new action must not displace.
    void OnClick();

private:
    QVariant m_Text; ///< Unset while the template's own label stands.
    bool m_IsVisible = true;
    bool m_IsInteractable = true;
    Seconds m_SettledAt{};
    Action m_Action;
};

} // namespace tavrin::cindra
