/*
 * Opens the first-run popup unless the preferences already hold the key, which is saved before the
 * popup opens.
 */
#include "game/features/tutorial/tutorial.h"

#include "engine/preferences.h"
#include "game/features/widgets/popup_container.h"

namespace tavrin::cindra {

void Tutorial::Start() {
    Preferences& preferences = Preferences::Instance();
    if (preferences.HasKey(ShownKey))
        return;
    preferences.SetInt(ShownKey, 1);
    preferences.Save();
    PopupContainer::Open(*this, "Cindra.Tutorial/FirstRunPopup");
}

} // namespace tavrin::cindra
