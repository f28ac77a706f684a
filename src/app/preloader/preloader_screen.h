#pragma once

#include "engine/view.h"
#include "game/features/widgets/loading_bar.h"

namespace tavrin::cindra {

/// The logo and the loading bar on the felt.
class PreloaderScreen {
public:
    explicit PreloaderScreen(LoadingBar& bar)
        : m_View(Layer::Screens, "Cindra.App/Preloader", nullptr, {{"bar", QVariant::fromValue(&bar)}}) {}

private:
    View m_Backdrop{Layer::Backdrop, "Cindra.App/PreloaderBackdrop"};
    View m_View;
};

} // namespace tavrin::cindra
