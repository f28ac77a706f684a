#pragma once

#include "engine/service.h"
#include "engine/view.h"

#include <QHash>
#include <QQmlError>

class QQmlComponent;
class QQmlEngine;
class QQuickWindow;

namespace tavrin {

class Nursery;
class Occlusion;

/// The window, with the device's screen scaled into it and the layers that views lie in, and the QML that they are
/// made of. It is made on first use, and with it what covers what (`Occlusion`) and where screens are made ahead
/// (`Nursery`).
class Stage : public QObject, public Service<Stage> {
    Q_OBJECT

public:
    Stage();
    ~Stage() override;

    bool HasWindow() const { return m_Window != nullptr; }
    QQuickWindow& Window();
    QQmlEngine& Qml();
    QQuickItem& LayerItem(Layer layer);

    /// Opens the window at the largest comfortable size for the desktop.
    void Show();

    /// Instantiates a QML file named as "Module/File". Raises with QML's errors.
    std::unique_ptr<QObject> Create(std::string_view type, const QVariantMap& properties = {});
    /// The component of a QML file named as "Module/File", ready to make. Raises with QML's errors.
    QQmlComponent& Component(std::string_view type);
    /// Reports that `type` could not be made, with QML's `errors`, and raises with them.
    [[noreturn]] void Fail(const QString& type, const QList<QQmlError>& errors);

signals:
    void OnWindowMade();
    void OnFirstFrame();
    void OnQmlWarning(const QString& warning);
    /// `Create` made a view of `type`.
    void OnCreated(const QString& type);

    /// A key went down, whichever item has the focus. The back key goes to a `BackHandler` instead.
    void OnKeyPressed(int key);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void MakeWindow();
    void FitToWindow();
    void DrawResized();

    std::unique_ptr<QQmlEngine> m_Qml;
    std::unique_ptr<QQuickWindow> m_Window;
    std::unique_ptr<QObject> m_DeviceFrame;
    std::unique_ptr<QObject> m_Scenery;
    std::unique_ptr<QObject> m_Margins; ///< The backdrop's strips that show while the screen hides the table.
    QQuickItem* m_TableClip = nullptr;  ///< The table's screen, in the window's pixels.
    QQuickItem* m_TableScreen = nullptr;
    QQuickItem* m_ScreenClip = nullptr;
    QQuickItem* m_Screen = nullptr;
    std::vector<QQuickItem*> m_Layers;
    std::unique_ptr<Nursery> m_Nursery;
    std::unique_ptr<Occlusion> m_Occlusion;
    QHash<QString, QQmlComponent*> m_Components;
    /// The window changed its size, and the first picture at the new size has yet to be shown.
    bool m_IsResizing = false;
};

} // namespace tavrin
