#pragma once

#include "engine/service.h"
#include "engine/view.h"

#include <QHash>

#include <tuple>

class QQmlComponent;
class QQmlEngine;
class QQmlIncubationController;
class QQmlIncubator;
class QQuickWindow;

namespace tavrin {

class Cover;
class Sight;

/// The window, with the device's screen scaled into it and the layers that views lie in. It is made on first use.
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
    /// Starts making a QML file with `incubator`, a few milliseconds of each of the clock's frames. Raises with QML's
    /// errors.
    void Incubate(std::string_view type, QQmlIncubator& incubator);
    /// A hidden item of a layer's size, for what is being made.
    QQuickItem& Nursery();

    /// Hides the layers under `cover` while it hides them, and shows them again once no cover does.
    void UpdateCovers(Cover& cover);
    /// The same after views were stacked anew.
    void UpdateCovers();
    /// Judges whether `sight` lies out of sight under a popup's card, as it does from then on.
    void Judge(Sight& sight);
    void Forget(Sight& sight);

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
    std::tuple<std::size_t, qreal, qsizetype> Depth(const QQuickItem& item) const;
    void HandOverDimming();
    void UpdateCoversSoon();
    bool IsHidden(const Sight& sight) const;

    QQmlComponent& Component(const QString& name);

    std::unique_ptr<QQmlIncubationController> m_Incubation; ///< Outlives the engine that uses it.
    std::unique_ptr<QQmlEngine> m_Qml;
    std::unique_ptr<QQuickWindow> m_Window;
    std::unique_ptr<QObject> m_DeviceFrame;
    std::unique_ptr<QObject> m_Scenery;
    std::unique_ptr<QObject> m_Margins; ///< The backdrop's strips that show while the screen hides the table.
    QQuickItem* m_TableClip = nullptr;  ///< The table's screen, in the window's pixels.
    QQuickItem* m_TableScreen = nullptr;
    QQuickItem* m_ScreenClip = nullptr;
    QQuickItem* m_Screen = nullptr;
    QQuickItem* m_Nursery = nullptr;
    std::vector<QQuickItem*> m_Layers;
    std::vector<Cover*> m_Covers; ///< Those that hide what lies under them.
    std::vector<Sight*> m_Sights;
    std::vector<QMetaObject::Connection> m_Between; ///< The views between a page and the popup that dims it.
    bool m_UpdatingSoon = false;
    QHash<QString, QQmlComponent*> m_Components;
};

/// The visible item under `root` that is drawn last among those that `accepts`.
QQuickItem* TopmostItem(QQuickItem& root, const std::function<bool(QQuickItem&)>& accepts);

} // namespace tavrin
