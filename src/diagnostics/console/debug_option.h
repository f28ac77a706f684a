#pragma once

#include <QObject>
#include <QQmlEngine>

#include <functional>

namespace tavrin::cindra {

/// A row of the options page: an action, a text to read, or an integer to edit. What it throws is logged.
class DebugOption : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Options belong to containers")
    Q_PROPERTY(QString name MEMBER m_Name CONSTANT)
    Q_PROPERTY(bool isAction READ IsAction CONSTANT)
    Q_PROPERTY(bool isEditable READ IsEditable CONSTANT)
    Q_PROPERTY(QString value READ Value NOTIFY changed)

public:
    struct Operations {
        std::function<void()> Run;
        std::function<QString()> Read;
        std::function<void(int)> Write;
    };

    DebugOption(QString name, Operations operations, QObject* parent);

    bool IsAction() const { return m_Operations.Run != nullptr; }
    bool IsEditable() const { return m_Operations.Write != nullptr; }
    QString Value() const;

    Q_INVOKABLE void Run();
    /// Ignores a text that is no 32-bit integer.
    Q_INVOKABLE void Enter(const QString& text);
    Q_INVOKABLE void Add(int amount);

signals:
    void changed();
    void OnUsed();

private:
    void Attempt(const std::function<void()>& operation) const;

    QString m_Name;
    Operations m_Operations;
};

} // namespace tavrin::cindra
