#pragma once

#include "diagnostics/console/debug_option.h"

namespace tavrin::cindra {

/// A titled group of options. A derived class adds them in its constructor, in the order in which they are shown.
class OptionContainer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Containers are added to the console")
    Q_PROPERTY(QString name MEMBER m_Name CONSTANT)
    Q_PROPERTY(QList<QObject*> options READ children CONSTANT)

public:
    /// Has the options read their values again.
    void Refresh();

signals:
    void OnOptionUsed();
    void OnGameViewNeeded();

protected:
    explicit OptionContainer(QString name) : m_Name(std::move(name)) {}

    void AddAction(QString name, std::function<void()> action);
    /// An action whose effect is seen in the game, so the panel gets out of the way first.
    void AddGameAction(QString name, std::function<void()> action);
    void AddText(QString name, std::function<std::string()> read);
    void AddInteger(QString name, std::function<int()> read, std::function<void(int)> write);

private:
    void Add(QString name, DebugOption::Operations operations);

    QString m_Name;
};

} // namespace tavrin::cindra
