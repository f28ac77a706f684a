#pragma once

#include "engine/service.h"

#include <filesystem>

namespace tavrin {

struct FolderPaths {
    std::filesystem::path Data;   ///< Records, deals and preferences.
    std::filesystem::path Config; ///< The settings file.
    std::filesystem::path State;  ///< The key store, journals and caches.

    /// The game's folders under the user's XDG directories.
    static FolderPaths OfUser();
};

/// Makes the game's folders private and keeps a second copy of the game out of them.
class Folders : public Service<Folders> {
public:
    /// Raises `StartError` when the data folder cannot be made or is in use.
    explicit Folders(FolderPaths paths);
    ~Folders();

    const std::filesystem::path& Data() const { return m_Paths.Data; }
    const std::filesystem::path& Config() const { return m_Paths.Config; }
    const std::filesystem::path& State() const { return m_Paths.State; }

private:
    FolderPaths m_Paths;
    int m_LockedFolder = -1;
};

} // namespace tavrin
