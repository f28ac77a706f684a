#pragma once

#include "engine/component.h"

namespace tavrin::cindra {

/// Greets the player with the rules, once for each installation.
class Tutorial : public Component {
public:
    static constexpr char ShownKey[] = "tutorial_shown";

    void Start() override;
};

} // namespace tavrin::cindra
