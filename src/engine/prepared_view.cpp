#include "engine/prepared_view.h"

#include "engine/nursery.h"
#include "engine/stage.h"

#include <QQmlIncubator>

#include <memory>

namespace tavrin {
class PreparedView::Making : public QQmlIncubator {
public:
    Making(Layer layer, QString type) : QQmlIncubator(Asynchronous), Where(layer), Type(std::move(type)) {}
    ~Making() override {
        // An incubator that goes leaves its making running, and what it went on to make would be nobody's.
        clear();
        delete m_Made.data();
    }
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;

    /// Hands over what was made, once it is whole.
    QQuickItem* Release() {
        if (!isReady())
            return nullptr;
        QObject* made = std::exchange(m_Made, nullptr).data();
        if (auto* item = qobject_cast<QQuickItem*>(made))
            return item;
        delete made;
        return nullptr;
    }

    const Layer Where;
    const QString Type;

private:
    void setInitialState(QObject* object) override { m_Made = object; }

    QPointer<QObject> m_Made; ///< From its start, until it is taken.
};

PreparedView::PreparedView(Layer layer, std::string_view type, QObject* model, QVariantMap properties)
    : m_Making(std::make_unique<Making>(layer, QString::fromUtf8(type.data(), static_cast<qsizetype>(type.size())))) {
    QQmlComponent& component = Stage::Instance().Component(type);
    if (model)
        properties.insert("model", QVariant::fromValue(model));
    // Out of sight until it is taken: a part that is made shows nothing of what it is still to become. The nursery
    // comes with the window.
    Stage::Instance().Window();
    auto& nursery = Nursery::Instance();
    properties.insert("parent", QVariant::fromValue(&nursery.Item()));
    m_Making->setInitialProperties(properties);
    nursery.Make(component, *m_Making);
}

PreparedView::PreparedView() = default;
PreparedView::PreparedView(PreparedView&& other) noexcept = default;
PreparedView& PreparedView::operator=(PreparedView&& other) noexcept = default;
PreparedView::~PreparedView() = default;

View PreparedView::Take() {
    const std::unique_ptr<Making> making = std::move(m_Making);
    if (!making)
        return {};
    if (making->isLoading())
        making->forceCompletion();
    QQuickItem* item = making->Release();
    if (!item)
        Stage::Instance().Fail(making->Type, making->errors());
    Nursery::Instance().Deliver(*item);
    item->setParentItem(&Stage::Instance().LayerItem(making->Where));
    emit Stage::Instance().OnCreated(making->Type);
    return View(item);
}

} // namespace tavrin
