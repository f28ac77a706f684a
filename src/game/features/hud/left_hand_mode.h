#pragma once

#include "engine/component.h"

namespace tavrin::cindra {

class ICardGameCore;
class ISettingsListener;
class MainScreen;
class MenuController;
class TableView;
struct OptionsGameData;

/// Mirrors the table, the button bar and the menus' motion for a player who holds the phone in the left hand.
class LeftHandMode : public Component {
public:
    LeftHandMode(ISettingsListener& settings, ICardGameCore& core, const OptionsGameData& options, TableView& table,
                 MainScreen& screen, MenuController& menus);

    void Awake() override { SwitchMode(); }

    /// Applies the stored option.
    void SwitchMode();

private:
    const OptionsGameData& m_Options;
    TableView& m_Table;
    MainScreen& m_Screen;
    MenuController& m_Menus;
};

} // namespace tavrin::cindra
