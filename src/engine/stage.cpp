#include "engine/stage.h"

#include "engine/app_info.h"
#include "engine/assets.h"
#include "engine/back_handler.h"
#include "engine/clock.h"
#include "engine/cover.h"
#include "engine/display.h"
#include "engine/lifecycle.h"
#include "engine/resources.h"
#include "engine/shader_cache.h"
#include "engine/sight.h"
#include "engine/text.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickGraphicsConfiguration>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>
#include <functional>

namespace tavrin {
namespace {

constexpr double ShareOfDesktop = 0.9;

QQuickItem* NewItem(QQuickItem* parent, QSizeF size = {}) {
    auto* item = new QQuickItem(parent);
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setSize(size);
    return item;
}

/// Makes what is being prepared for a share of each of the clock's frames: a little more than a still table's frame
/// takes, so that a frame with it stays well within its time.
class Incubation : public QQmlIncubationController {
public:
    static constexpr int MillisecondsPerFrame = 3;

    Incubation() {
        QObject::connect(&Clock::Instance(), &Clock::OnFrame, &m_Context, [this] {
            if (incubatingObjectCount() == 0)
                return;
            Assets::SetMakingAhead(true);
            incubateFor(MillisecondsPerFrame);
            Assets::SetMakingAhead(false);
        });
    }

private:
    void incubatingObjectCountChanged(int count) override {
        if (count == 0)
            m_Awake.reset();
        else if (!m_Awake)
            m_Awake.emplace();
    }

    QObject m_Context;
    std::optional<Clock::Awake> m_Awake;
};

} // namespace

Stage::Stage() = default;

Stage::~Stage() {
    // Covers that outlive the window find no layers to hide.
    m_Layers.clear();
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

QQmlComponent& Stage::Component(const QString& name) {
    QQmlComponent*& cached = m_Components[name];
    if (!cached)
        cached = new QQmlComponent(&Qml(), QUrl("qrc:/qml/" + QString(name).replace('.', '/') + ".qml"));
    return *cached;
}

std::unique_ptr<QObject> Stage::Create(std::string_view type, const QVariantMap& properties) {
    const QString name = ToQString(type);
    QQmlComponent& component = Component(name);
    std::unique_ptr<QObject> object(component.isReady() ? component.createWithInitialProperties(properties) : nullptr);
    if (!object) {
        emit OnQmlWarning(component.errorString());
        throw std::runtime_error(component.errorString().toStdString());
    }
    emit OnCreated(name);
    return object;
}

void Stage::Incubate(std::string_view type, QQmlIncubator& incubator) {
    QQmlComponent& component = Component(ToQString(type));
    if (!component.isReady()) {
        emit OnQmlWarning(component.errorString());
        throw std::runtime_error(component.errorString().toStdString());
    }
    if (!m_Incubation) {
        m_Incubation = std::make_unique<Incubation>();
        Qml().setIncubationController(m_Incubation.get());
    }
    component.create(incubator);
}

QQuickItem& Stage::Nursery() {
    if (!m_Nursery) {
        Window();
        m_Nursery = NewItem(m_Screen, Display::Instance().Size());
        m_Nursery->setVisible(false);
    }
    return *m_Nursery;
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
    // A view that comes between a page and the popup over it takes the popup's dimming back.
    for (QQuickItem* layer : m_Layers)
        connect(layer, &QQuickItem::childrenChanged, this, &Stage::UpdateCoversSoon);
    const QVariantMap frame{{"parent", QVariant::fromValue(content)}, {"screen", QVariant::fromValue(m_ScreenClip)}};
    m_DeviceFrame = Create("Cindra.Engine/DeviceFrame", frame);
    FitToWindow();

    connect(m_Window.get(), &QWindow::widthChanged, this, &Stage::FitToWindow);
    connect(m_Window.get(), &QWindow::heightChanged, this, &Stage::FitToWindow);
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

void Stage::FitToWindow() {
    auto& display = Display::Instance();
    const QSizeF window = m_Window->size();
    const qreal scale = std::min(window.width() / display.Size().width(), window.height() / display.Size().height());
    if (scale <= 0)
        return;

    const QSizeF margins = (window - display.Size() * scale) / 2;
    const QSizeF pixels = display.Size() * scale;
    for (QQuickItem* clip : {m_TableClip, m_ScreenClip}) {
        clip->setPosition({std::round(margins.width()), std::round(margins.height())});
        clip->setSize({std::round(pixels.width()), std::round(pixels.height())});
    }
    for (QQuickItem* screen : {m_TableScreen, m_Screen})
        screen->setScale(scale);
    LayerItem(Layer::Backdrop).setScale(scale);
    LayerItem(Layer::Backdrop).setSize(window / scale);
    display.SetPixelRatio(scale);
    UpdateCovers();
}

void Stage::UpdateCovers(Cover& cover) {
    std::erase(m_Covers, &cover);
    if (cover.Hides()) {
        m_Covers.push_back(&cover);
    } else {
        cover.SetVeiled(false);
        cover.SetVeil(Qt::transparent);
        cover.SetDimmingTaken(false);
    }
    UpdateCovers();
}

// Where an item lies from the back: its layer, then the z and the place among its layer's views of the view it is in.
std::tuple<std::size_t, qreal, qsizetype> Stage::Depth(const QQuickItem& item) const {
    for (auto layer = static_cast<std::size_t>(Layer::TableTop); layer < m_Layers.size(); ++layer) {
        if (!m_Layers[layer]->isAncestorOf(&item))
            continue;
        const QQuickItem* view = &item;
        while (view->parentItem() != m_Layers[layer])
            view = view->parentItem();
        return {layer, view->z(), m_Layers[layer]->childItems().indexOf(view)};
    }
    return {};
}

void Stage::UpdateCovers() {
    if (m_Layers.empty())
        return;
    // Nothing in the layers under the highest opaque cover is drawn. An item of opacity 0 keeps its place, its input
    // and its bindings, unlike an invisible one, and the renderer skips it and all it holds.
    std::size_t covered = 0;
    for (const Cover* cover : m_Covers)
        if (!cover->IsSeeThrough())
            covered = std::max(covered, std::get<0>(Depth(*cover)));
    for (auto layer = static_cast<std::size_t>(Layer::TableTop); layer < m_Layers.size(); ++layer)
        m_Layers[layer]->setOpacity(layer < covered ? 0 : 1);

    // The backdrop and the table lie in the scenery's picture, which is drawn again without the table once as the cover
    // comes and once as it goes. The backdrop stays: it shows in margins around the screen, and where the screen's clip
    // leaves out a window's edge pixel that it covers only in part.
    m_TableScreen->setOpacity(covered > static_cast<std::size_t>(Layer::Table) ? 0 : 1);
    m_Margins->setProperty("covered", covered > static_cast<std::size_t>(Layer::Table));

    for (Cover* cover : m_Covers) {
        const auto depth = Depth(*cover);
        cover->SetVeiled(!cover->IsSeeThrough() && std::ranges::any_of(m_Covers, [&](const Cover* veil) {
            return veil->IsSeeThrough() && Depth(*veil) > depth;
        }));
    }
    HandOverDimming();
    for (Sight* sight : m_Sights)
        sight->SetHidden(IsHidden(*sight));
}

// Once the change is done: a view may come or go while others are being made or taken down.
void Stage::UpdateCoversSoon() {
    if (!std::exchange(m_UpdatingSoon, true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_UpdatingSoon = false;
                UpdateCovers();
            },
            Qt::QueuedConnection);
}

void Stage::Judge(Sight& sight) {
    if (std::ranges::find(m_Sights, &sight) == m_Sights.end())
        m_Sights.push_back(&sight);
    sight.SetHidden(IsHidden(sight));
}

void Stage::Forget(Sight& sight) {
    std::erase(m_Sights, &sight);
}

bool Stage::IsHidden(const Sight& sight) const {
    if (!sight.isVisible() || m_Layers.empty())
        return false;
    const auto depth = Depth(sight);
    if (std::get<0>(depth) == 0)
        return false;
    return std::ranges::any_of(m_Covers, [&](const Cover* cover) {
        const QQuickItem* solid = cover->Solid();
        if (!cover->IsSeeThrough() || !solid || !solid->isVisible() || solid->opacity() < 1 || Depth(*cover) <= depth)
            return false;
        // The card is convex: a rectangle lies in it where its four corners do.
        const qreal radius =
            std::min(solid->property("radius").toReal(), std::min(solid->width(), solid->height()) / 2);
        const QRectF middle(radius, radius, solid->width() - 2 * radius, solid->height() - 2 * radius);
        const auto isInside = [&](QPointF point) {
            const QPointF nearest(std::clamp(point.x(), middle.left(), middle.right()),
                                  std::clamp(point.y(), middle.top(), middle.bottom()));
            const QPointF away = point - nearest;
            return QPointF::dotProduct(away, away) <= radius * radius;
        };
        const QRectF reach = sight.Reach(*solid);
        return !reach.isEmpty() && isInside(reach.topLeft()) && isInside(reach.topRight()) &&
               isInside(reach.bottomLeft()) && isInside(reach.bottomRight());
    });
}

// The dimming of the lowest popup at rest over the highest opaque cover goes into that cover's picture, where nothing
// else lies between them that the popup would dim too.
void Stage::HandOverDimming() {
    for (const auto& connection : m_Between)
        disconnect(connection);
    m_Between.clear();
    Cover* page = nullptr;
    Cover* popup = nullptr;
    for (Cover* cover : m_Covers)
        if (!cover->IsSeeThrough() && (!page || Depth(*cover) > Depth(*page)))
            page = cover;
    for (Cover* cover : m_Covers)
        if (cover->IsSeeThrough() && page && Depth(*cover) > Depth(*page) && (!popup || Depth(*cover) < Depth(*popup)))
            popup = cover;

    const auto isView = [this](const Cover* cover) {
        const QQuickItem* frame = cover->parentItem();
        return frame && std::ranges::find(m_Layers, frame->parentItem()) != m_Layers.end();
    };
    bool handed = popup && popup->Dimming().alpha() > 0 && isView(page) && isView(popup);
    if (handed) {
        const auto from = Depth(*page);
        const auto to = Depth(*popup);
        // The item that shows the page's picture lies right over it.
        const QVariant picture = QVariant::fromValue(page->parentItem());
        for (auto layer = std::get<0>(from); handed && layer <= std::get<0>(to); ++layer)
            for (const QQuickItem* view : m_Layers[layer]->childItems()) {
                const auto depth = Depth(*view);
                if (depth <= from || depth >= to || view->property("sourceItem") == picture)
                    continue;
                handed = handed && (!view->isVisible() || view->opacity() == 0);
                // Should one of them show, the popup dims it again.
                for (const auto change : {&QQuickItem::visibleChanged, &QQuickItem::opacityChanged})
                    m_Between.push_back(connect(view, change, this, &Stage::UpdateCoversSoon));
            }
    }
    for (Cover* cover : m_Covers) {
        cover->SetVeil(handed && cover == page ? popup->Dimming() : QColor(Qt::transparent));
        cover->SetDimmingTaken(handed && cover == popup);
    }
}

QQuickItem* TopmostItem(QQuickItem& root, const std::function<bool(QQuickItem&)>& accepts) {
    if (!root.isVisible())
        return nullptr;

    // From the front: the highest z first, and among equals the child added last.
    auto children = root.childItems();
    std::ranges::reverse(children);
    std::ranges::stable_sort(children, std::ranges::greater{}, &QQuickItem::z);
    bool rootWasAsked = false;
    for (QQuickItem* child : children) {
        // Children with a negative z lie behind their parent.
        if (child->z() < 0 && !std::exchange(rootWasAsked, true) && accepts(root))
            return &root;
        if (auto* found = TopmostItem(*child, accepts))
            return found;
    }
    return !rootWasAsked && accepts(root) ? &root : nullptr;
}

} // namespace tavrin
