#include "engine/stage.h"

#include "engine/app_info.h"
#include "engine/back_handler.h"
#include "engine/display.h"
#include "engine/lifecycle.h"
#include "engine/nursery.h"
#include "engine/occlusion.h"
#include "engine/resources.h"
#include "engine/shader_cache.h"
#include "engine/text.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

constexpr double ShareOfDesktop = 0.9;

QQuickItem* NewItem(QQuickItem* parent, QSizeF size = {}) {
    auto* item = new QQuickItem(parent);
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setSize(size);
    return item;
}

} // namespace

Stage::Stage() = default;

Stage::~Stage() {
    // Covers and sights that outlive the window find nothing to judge them, and what is still being made completes at
    // once, if ever.
    m_Occlusion.reset();
    m_Nursery.reset();
    m_DeviceFrame.reset();
    m_Margins.reset();
    m_Scenery.reset();
    m_Window.reset();
    qDeleteAll(m_Components);
}

QQuickWindow& Stage::Window() {
    if (!m_Window)
        MakeWindow();
    return *m_Window;
}

QQmlEngine& Stage::Qml() {
    if (!m_Qml) {
        m_Qml = std::make_unique<QQmlEngine>();
        m_Qml->addImportPath(":/qml");
        connect(m_Qml.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
            for (const auto& warning : warnings)
                emit OnQmlWarning(warning.toString());
        });
    }
    return *m_Qml;
}

QQuickItem& Stage::LayerItem(Layer layer) {
    Window();
    return *m_Layers.at(static_cast<std::size_t>(layer));
}

void Stage::Show() {
    auto& window = Window();
    const QSize room = window.screen()->availableSize() * ShareOfDesktop;
    window.resize(window.size().scaled(room, Qt::KeepAspectRatio));
    window.setIcon(QIcon(ToQString(AssetPath("art/app_icon.svg").native())));
    window.show();
}

QQmlComponent& Stage::Component(std::string_view type) {
    const QString name = ToQString(type);
    QQmlComponent*& cached = m_Components[name];
    if (!cached)
        cached = new QQmlComponent(&Qml(), QUrl("qrc:/qml/" + QString(name).replace('.', '/') + ".qml"));
    if (!cached->isReady())
        Fail(name, cached->errors());
    return *cached;
}

std::unique_ptr<QObject> Stage::Create(std::string_view type, const QVariantMap& properties) {
    QQmlComponent& component = Component(type);
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    if (!object)
        Fail(ToQString(type), component.errors());
    emit OnCreated(ToQString(type));
    return object;
}

void Stage::Fail(const QString& type, const QList<QQmlError>& errors) {
    QStringList lines;
    for (const QQmlError& error : errors)
        lines << error.toString();
    emit OnQmlWarning(lines.join('\n'));
    throw std::runtime_error(type.toStdString() + " could not be made: " + lines.join('\n').toStdString());
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Close) {
        Lifecycle::Instance().Quit();
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;

    const auto& key = static_cast<QKeyEvent&>(*event);
    const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
    const bool isPress = event->type() == QEvent::KeyPress;
    if (key.isAutoRepeat())
        return isBack;
    if (isBack && !isPress)
        BackHandler::PressTopmost(*m_Window->contentItem());
    if (!isBack && isPress)
        emit OnKeyPressed(key.key());
    return isBack;
}

void Stage::MakeWindow() {
    const auto& display = Display::Instance();
    const Device& device = display.GetDevice();

    m_Window = std::make_unique<QQuickWindow>();
    m_Window->setTitle(ToQString(app_info::Name));
    m_Window->setColor(Qt::black);
    m_Window->setMinimumSize(display.Size().toSize() / 2);
    m_Window->resize(device.Width / 2, device.Height / 2);
    m_Window->installEventFilter(this);
    // Flat pictures need no depth buffer, and no clip here is turned, which would take the stencil. Without either, the
    // software rasterizer has no buffer to clear each frame and fills plain pictures by a faster path.
    QSurfaceFormat format = m_Window->format();
    format.setDepthBufferSize(0);
    format.setStencilBufferSize(0);
    m_Window->setFormat(format);
    QQuickGraphicsConfiguration graphics;
    graphics.setDepthBufferFor2D(false);
    m_Window->setGraphicsConfiguration(graphics);

    QQuickItem* content = m_Window->contentItem();
    m_Scenery = Create("Cindra.Engine/Scenery", {{"parent", QVariant::fromValue(content)}});
    auto& scenery = *qobject_cast<QQuickItem*>(m_Scenery.get());
    m_Layers.push_back(NewItem(&scenery));
    // The table has a screen of its own, in the scenery, that lies and clips where the screen of the other layers does.
    // Each screen clips in an item of the window's pixels: the software renderer rounds a clip to whole units of the
    // item that clips, and the screen is not always a whole number of units wide, which left out its last column.
    m_TableClip = NewItem(&scenery);
    m_TableClip->setClip(true);
    m_TableScreen = NewItem(m_TableClip, display.Size());
    m_Layers.push_back(NewItem(m_TableScreen, display.Size()));
    m_ScreenClip = NewItem(content);
    m_ScreenClip->setClip(true);
    m_Screen = NewItem(m_ScreenClip, display.Size());
    m_Margins = Create("Cindra.Engine/Margins", {{"parent", QVariant::fromValue(content)},
                                                 {"scenery", QVariant::fromValue(&scenery)},
                                                 {"backdrop", QVariant::fromValue(m_Layers.front())},
                                                 {"screen", QVariant::fromValue(m_Screen)}});
    qobject_cast<QQuickItem*>(m_Margins.get())->stackBefore(m_ScreenClip);
    while (m_Layers.size() <= static_cast<std::size_t>(Layer::Debug))
        m_Layers.push_back(NewItem(m_Screen, display.Size()));
    const QVariantMap frame{{"parent", QVariant::fromValue(content)}, {"screen", QVariant::fromValue(m_ScreenClip)}};
    m_DeviceFrame = Create("Cindra.Engine/DeviceFrame", frame);
    m_Nursery = std::make_unique<Nursery>(Qml(), *m_Screen);
    m_Occlusion = std::make_unique<Occlusion>(m_Layers, *m_TableScreen, *m_Margins);
    FitToWindow();

    connect(m_Window.get(), &QWindow::widthChanged, this, &Stage::FitToWindow);
    connect(m_Window.get(), &QWindow::heightChanged, this, &Stage::FitToWindow);
    connect(m_Window.get(), &QWindow::widthChanged, this, &Stage::DrawResized);
    connect(m_Window.get(), &QWindow::heightChanged, this, &Stage::DrawResized);
    connect(m_Window.get(), &QQuickWindow::frameSwapped, this, [this] {
        if (std::exchange(m_IsResizing, false))
            m_Window->update();
    });
    connect(
        m_Window.get(), &QQuickWindow::sceneGraphInitialized, this,
        [] {
            if (const auto notice = FillShaderCacheHoles())
                qWarning("%s", notice->c_str());
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    connect(m_Window.get(), &QQuickWindow::frameSwapped, this, &Stage::OnFirstFrame,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    emit OnWindowMade();
}

// A resized window is drawn in the next frame, whether or not the clock has one to make. The picture after that is
// drawn too: a driver may learn of the new size only as it shows the first picture, which it then shows at the old
// size, cut or with black bands, and the window would ask for no other until something in it changed.
void Stage::DrawResized() {
    m_IsResizing = true;
    m_Window->update();
}

void Stage::FitToWindow() {
    auto& display = Display::Instance();
    const QSizeF window = m_Window->size();
    const QSizeF device = display.Size();
    const qreal fit = std::min(window.width() / device.width(), window.height() / device.height());
    if (fit <= 0)
        return;
    // A screen that would leave no more than a pixel at either side fills the window, and runs past each of its two
    // other edges by as much as the aspects differ (on a phone's screen two pixels of spare width come to less than two
    // of height): in the window of a desktop, whose aspect is seldom just the device's, the backdrop would show in a
    // line along an edge.
    constexpr qreal Slack = 1e-6;
    const QSizeF spare = window - device * fit;
    const qreal scale = std::max(spare.width(), spare.height()) <= 2 + Slack
                            ? std::max(window.width() / device.width(), window.height() / device.height())
                            : fit;

    const QSizeF pixels = device * scale;
    const QRectF screen(QPointF((window.width() - pixels.width()) / 2, (window.height() - pixels.height()) / 2),
                        pixels);
    // Every pixel that the screen covers, if only in part, is the screen's to draw: its clip runs from the first of
    // them to the last, and the screen lies within it where it lies in the window. A fraction of a pixel beyond the
    // window's size, as a division leaves it, does not count.
    const QPoint first(int(std::floor(screen.left() + Slack)), int(std::floor(screen.top() + Slack)));
    const QPoint end(int(std::ceil(screen.right() - Slack)), int(std::ceil(screen.bottom() - Slack)));
    const QRect clip = QRect(first, QSize(end.x() - first.x(), end.y() - first.y())) & QRect({}, window.toSize());
    for (QQuickItem* item : {m_TableClip, m_ScreenClip}) {
        item->setPosition(clip.topLeft());
        item->setSize(clip.size());
    }
    for (QQuickItem* item : {m_TableScreen, m_Screen}) {
        item->setPosition(screen.topLeft() - clip.topLeft());
        item->setScale(scale);
    }
    LayerItem(Layer::Backdrop).setScale(scale);
    LayerItem(Layer::Backdrop).setSize(window / scale);
    display.SetPixelRatio(scale);
}

} // namespace tavrin
