#include "engine/folders.h"

#include "engine/app_info.h"
#include "engine/files.h"
#include "engine/start_error.h"

#include <QStandardPaths>
#include <QtGlobal>

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const fs::path& underHome) {
    const fs::path chosen = qgetenv(variable).toStdString();
    const fs::path home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation).toStdString();
    return (chosen.is_absolute() ? chosen : home / underHome) / app_info::ProgramName;
}

// At every start, since a folder that something else has opened up stays so. The owner's own rights are left as they
// are, and a folder whose rights cannot be changed (on a read-only disk, say) does not stop the game.
void ShutToOthers(const fs::path& folder) {
    constexpr auto shared = fs::perms::group_all | fs::perms::others_all;
    std::error_code error;
    if ((fs::status(folder, error).permissions() & shared) != fs::perms::none)
        fs::permissions(folder, shared, fs::perm_options::remove, error);
    if (error)
        qWarning("The folder %s stays open to others: %s", folder.c_str(), error.message().c_str());
}

} // namespace

FolderPaths FolderPaths::OfUser() {
    return {.Data = UserFolder("XDG_DATA_HOME", ".local/share"),
            .Config = UserFolder("XDG_CONFIG_HOME", ".config"),
            .State = UserFolder("XDG_STATE_HOME", ".local/state")};
}

Folders::Folders(FolderPaths paths) : m_Paths(std::move(paths)) {
    for (const auto& folder : {Data(), State()}) {
        try {
            MakeFolders(folder);
        } catch (const FileError& error) {
            throw StartError(error.what());
        }
        ShutToOthers(folder);
    }

    // The folder itself is locked. Unlike a lock file, that works on a full disk, survives a wipe and ends with a
    // crash.
    m_LockedFolder = open(Data().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_LockedFolder < 0)
        throw StartError(fmt::format("Cannot open the folder {}", Data().string()));
    if (flock(m_LockedFolder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_LockedFolder);
        throw StartError(fmt::format("{} is already running on {}", app_info::Name, Data().string()));
    }
}

Folders::~Folders() {
    close(m_LockedFolder);
}

} // namespace tavrin
