/*
 * Turns each setter call into the matching signal, which comes from the ICustomizationListener
 * base, so callers need only the setters of ICustomizationController and not who listens. Nothing
 * is stored: an item set before a listener connects is not sent to it later.
 */
#pragma once

#include "game/core/ports/i_customization_listener.h"

namespace tavrin::cindra {

class ICustomizationController {
public:
    virtual ~ICustomizationController() = default;

    virtual void SetFacePack(const ThemeItemConfig& item) = 0;
    virtual void SetShirtPack(const ThemeItemConfig& item) = 0;
    virtual void SetGameBackground(const ThemeItemConfig& item) = 0;
};

/// Carries a newly current theme item to the table.
class CustomizationController final : public ICustomizationListener, public ICustomizationController {
public:
    void SetFacePack(const ThemeItemConfig& item) override { emit OnFacePackChanged(item); }
    void SetShirtPack(const ThemeItemConfig& item) override { emit OnShirtPackChanged(item); }
    void SetGameBackground(const ThemeItemConfig& item) override { emit OnGameBackgroundChanged(item); }
};

} // namespace tavrin::cindra
