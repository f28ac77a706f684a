#pragma once

#include "game/core/ports/action.h"

namespace tavrin::cindra {

/// The popups with which the table introduces something. Each of their buttons closes them.
class IPrompts {
public:
    virtual ~IPrompts() = default;

    virtual void OpenHintTutorial(Action onAccept) = 0;
    virtual void OpenShuffleTutorial(Action onAccept) = 0;
    virtual void OpenCustomizationTutorial(Action onDecline) = 0;
    virtual void OpenPushRequest() = 0;
};

} // namespace tavrin::cindra
