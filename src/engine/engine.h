#pragma once

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/desktop.h"
#include "engine/display.h"
#include "engine/file_writer.h"
#include "engine/folders.h"
#include "engine/lifecycle.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/settings.h"
#include "engine/stage.h"
#include "engine/web.h"

namespace tavrin {

/// Owns the engine's services for one run of the game. Only `main` and the tests make one.
class Engine {
public:
    /// Raises `StartError` when the folders or the settings cannot be used.
    Engine(FolderPaths folders, Device device, Clock::Mode mode);

    /// Chooses how Qt renders. Call it before the `QGuiApplication` is made.
    static void PrepareProcess();

    /// Opens the window, ties the game to the desktop around it, and returns when the game has quit.
    int Run();

private:
    Folders m_Folders;
    Settings m_Settings;
    Clock m_Clock;
    Random m_Random;
    FileWriter m_FileWriter;
    Preferences m_Preferences;
    Lifecycle m_Lifecycle;
    Web m_Web;
    Desktop m_Desktop;
    Display m_Display;
    Stage m_Stage;
    Audio m_Audio;
    Scenes m_Scenes;
};

} // namespace tavrin
