#pragma once

#include "engine/clock.h"
#include "game/core/ports/action.h"

#include <QObject>
#include <QQmlEngine>

namespace tavrin::cindra {

struct MenuLabel {
    QString Name; ///< The control's `objectName`.
    QString Icon{};
    QString Text{};
};

/// A control that a screen shows on behalf of a feature: a row of the settings, or a button over the table.
class MenuButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A controller owns its buttons")
    Q_PROPERTY(QString name READ Name CONSTANT)
    Q_PROPERTY(QString icon READ Icon CONSTANT)
    Q_PROPERTY(QString text READ Text CONSTANT)
    Q_PROPERTY(QString detail MEMBER m_Detail NOTIFY changed)
    Q_PROPERTY(QString badge MEMBER m_Badge NOTIFY changed)
    Q_PROPERTY(QString picture MEMBER m_Picture NOTIFY changed)
    Q_PROPERTY(bool visible READ IsVisible NOTIFY changed)
    Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)

public:
    explicit MenuButton(MenuLabel label, QObject* parent = nullptr) : QObject(parent), m_Label(std::move(label)) {}

    QString Name() const { return m_Label.Name; }
    QString Icon() const { return m_Label.Icon; }
    QString Text() const { return m_Label.Text; }
    bool IsVisible() const { return m_IsVisible; }
    bool IsInteractable() const { return m_IsInteractable; }

    void SetAction(Action action) { m_Action = std::move(action); }
    /// A second line under a row's text.
    void SetDetail(QString detail) { Set(m_Detail, std::move(detail)); }
    /// A count or a word in a red pill; an empty one hides it.
    void SetBadge(QString badge) { Set(m_Badge, std::move(badge)); }
    /// The asset path of a picture that a button over the table shows in place of its icon.
    void SetPicture(QString picture) { Set(m_Picture, std::move(picture)); }
    void SetVisible(bool visible) { Set(m_IsVisible, visible); }
    void SetInteractable(bool interactable) { Set(m_IsInteractable, interactable); }

    /// Takes no tap for a moment, as a button must that has just appeared where the player tapped another: the second
    /// tap of a quick pair was meant for that one.
    void Settle() { m_SettledAt = Clock::Instance().RealTime() + SettleTime; }
    static constexpr Seconds SettleTime = 0.5s;

    Q_INVOKABLE void Click() const {
        if (m_Action && Clock::Instance().RealTime() >= m_SettledAt)
            m_Action();
    }

signals:
    void changed();

private:
    template <class T>
    void Set(T& field, T value) {
        field = std::move(value);
        emit changed();
    }

    MenuLabel m_Label;
    QString m_Detail, m_Badge, m_Picture;
    bool m_IsVisible = true;
    bool m_IsInteractable = true;
    Seconds m_SettledAt{};
    Action m_Action;
};

} // namespace tavrin::cindra
