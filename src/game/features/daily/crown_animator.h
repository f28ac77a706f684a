#pragma once

#include <QObject>
#include <QQmlEngine>

namespace tavrin::cindra {

/// Tells a crown on the screen whether to be there, and how to arrive.
class CrownAnimator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The daily challenges own their crowns")
    Q_PROPERTY(bool active MEMBER IsActive CONSTANT)
    Q_PROPERTY(float speed MEMBER Speed NOTIFY triggered)
    Q_PROPERTY(Trigger trigger READ LastTrigger NOTIFY triggered)

public:
    /// `CrownOn` lands with a flourish, while `CrownShown` is simply there.
    enum class Trigger { CrownOff, CrownOn, CrownShown };
    Q_ENUM(Trigger)

    static constexpr float InstantSpeed = 2147483648.0f;

    using QObject::QObject;

    Trigger LastTrigger() const { return m_Trigger; }
    void SetTrigger(Trigger trigger) {
        m_Trigger = trigger;
        emit triggered();
    }

    bool IsActive = true;
    float Speed = 1;

signals:
    void triggered();

private:
    Trigger m_Trigger = Trigger::CrownOff;
};

} // namespace tavrin::cindra
