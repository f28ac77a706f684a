#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include <memory>
#include <string_view>

namespace tavrin {

/// Where a view lies, from the back to the front. Within a layer, the view made or raised last is on top.
enum class Layer {
    Backdrop, ///< Fills the whole window; every other layer is the device's screen.
    Table,
    TableTop, ///< What moves over a still table: it lies above the table's picture, which its frames leave alone.
    Hud,
    Screens, ///< Menus and full pages.
    Popups,
    Banner,
    Toasts,
    System, ///< What the phone or an SDK would draw over the game: dialogs, full-screen ads, the help desk.
    Debug,
};

/// Owns a QML item that shows a model. Make it the model's last member, so that the item goes first:
///
///     View m_View{Layer::Hud, "Cindra.Hud/ScorePanel", this};
///
/// The file's root declares `required property ScorePanel model` and places itself, often by `anchors.fill: parent`.
/// A view must not be destroyed from inside one of its own handlers: use `Close`, or `deleteLater` on the model.
class View {
public:
    View() = default;

    /// `type` is a module and a file in it. Raises when it cannot be created.
    View(Layer layer, std::string_view type, QObject* model = nullptr, QVariantMap properties = {});
    View(QQuickItem& parent, std::string_view type, QObject* model = nullptr, QVariantMap properties = {});

    View(View&& other) noexcept : m_Item(std::exchange(other.m_Item, nullptr)) {}
    View& operator=(View&& other) noexcept;
    ~View();

    explicit operator bool() const { return !m_Item.isNull(); }
    QQuickItem* Item() const { return m_Item; }

    void SetVisible(bool visible);
    void Raise();

    /// Takes the item away at once and leaves the view empty. It is safe inside the item's own handlers.
    void Close();

private:
    friend class PreparedView;
    explicit View(QQuickItem* item) : m_Item(item) {}

    QPointer<QQuickItem> m_Item;
};

} // namespace tavrin
