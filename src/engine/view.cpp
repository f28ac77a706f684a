#include "engine/view.h"

#include "engine/stage.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubator>

namespace tavrin {

View::View(Layer layer, std::string_view type, QObject* model, QVariantMap properties)
    : View(Stage::Instance().LayerItem(layer), type, model, std::move(properties)) {}

View::View(QQuickItem& parent, std::string_view type, QObject* model, QVariantMap properties) {
    if (model)
        properties.insert("model", QVariant::fromValue(model));
    properties.insert("parent", QVariant::fromValue(&parent));
    m_Item = qobject_cast<QQuickItem*>(Stage::Instance().Create(type, properties).release());
}

View& View::operator=(View&& other) noexcept {
    Close();
    m_Item = std::exchange(other.m_Item, nullptr);
    return *this;
}

View::~View() {
    delete m_Item;
}

void View::SetVisible(bool visible) {
    if (m_Item)
        m_Item->setVisible(visible);
}

void View::Raise() {
    if (!m_Item || !m_Item->parentItem())
        return;
    if (const auto* top = m_Item->parentItem()->childItems().constLast(); top != m_Item) {
        m_Item->stackAfter(top);
        Stage::Instance().UpdateCovers();
    }
}

void View::Close() {
    QQuickItem* item = std::exchange(m_Item, nullptr);
    if (!item)
        return;
    item->setVisible(false);
    item->deleteLater();

    // Should the model go first, the item's bindings would read from nothing.
    if (const auto* model = item->property("model").value<QObject*>())
        QObject::connect(model, &QObject::destroyed, item, [item] { delete item; });
}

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

    /// Hands over what was made.
    QQuickItem* Release() {
        if (!isReady())
            return nullptr;
        std::unique_ptr<QObject> made(std::exchange(m_Made, nullptr).data());
        if (auto* item = qobject_cast<QQuickItem*>(made.get())) {
            made.release();
            return item;
        }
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
    if (model)
        properties.insert("model", QVariant::fromValue(model));
    // Out of sight until it is taken: a part that is made shows nothing of what it is still to become.
    properties.insert("parent", QVariant::fromValue(&Stage::Instance().Nursery()));
    m_Making->setInitialProperties(properties);
    Stage::Instance().Incubate(type, *m_Making);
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
    if (!item) {
        QStringList errors;
        for (const QQmlError& error : making->errors())
            errors << error.toString();
        emit Stage::Instance().OnQmlWarning(errors.join('\n'));
        throw std::runtime_error(making->Type.toStdString() + " could not be made: " + errors.join('\n').toStdString());
    }
    item->setParentItem(&Stage::Instance().LayerItem(making->Where));
    emit Stage::Instance().OnCreated(making->Type);
    return View(item);
}

} // namespace tavrin
