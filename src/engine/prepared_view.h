#pragma once

#include "engine/view.h"

namespace tavrin {

/// A view that is made a little at a time in the frames before it is needed, hidden until it is taken, so that a
/// screen of many items comes without a long frame:
///
///     m_Next = PreparedView(Layer::Screens, "Cindra.Result/ResultScreen", this); // when it will soon be needed
///     m_View = m_Next.Take();                                                   // when it is
///
/// Declare it just before the view it becomes, as it binds to the model too.
class PreparedView {
public:
    PreparedView();
    /// Raises when `type` cannot be created.
    PreparedView(Layer layer, std::string_view type, QObject* model = nullptr, QVariantMap properties = {});
    PreparedView(PreparedView&& other) noexcept;
    PreparedView& operator=(PreparedView&& other) noexcept;
    ~PreparedView();

    explicit operator bool() const { return m_Making != nullptr; }

    /// The view in its layer, on top of it, with what was left of it made at once; empty when nothing was prepared.
    /// Raises when it could not be made.
    View Take();

private:
    class Making;
    std::unique_ptr<Making> m_Making;
};

} // namespace tavrin
