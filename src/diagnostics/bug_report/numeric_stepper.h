#pragma once

#include <QObject>
#include <QQmlEngine>

#include <algorithm>

namespace tavrin::cindra {

/// An integer that two buttons move between its limits.
class NumericStepper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A form owns its stepper")
    Q_PROPERTY(QString valueText READ ValueText NOTIFY OnValueChanged)

public:
    QString ValueText() const { return QString::number(Value) + Suffix; }
    void Refresh() { emit OnValueChanged(); }

    Q_INVOKABLE void Up() {
        if (Value == MaxValue)
            return;
        Value = std::min(Value + Step, MaxValue);
        Refresh();
    }

    Q_INVOKABLE void Down() {
        if (Value == MinValue)
            return;
        Value = std::max(Value - Step, MinValue);
        Refresh();
    }

    int MinValue = 0;
    int MaxValue = 100;
    int Step = 1;
    int Value = 0;
    QString Suffix;

signals:
    void OnValueChanged();
};

} // namespace tavrin::cindra
