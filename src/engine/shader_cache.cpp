#include "engine/shader_cache.h"

#include "engine/files.h"

#include <fmt/format.h>
#include <pwd.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

const char* Variable(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

fs::path HomeFolder() {
    if (const char* home = Variable("HOME"))
        return home;
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// The driver makes its index as a file with holes and fills them through its mapping. Filled in now, without a change
// to what the file holds, they cannot meet a full disk later in the run. False when the disk has no room for them.
bool FillHoles(const fs::path& index) {
    const int file = open(index.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0)
        return true; // the driver makes it afresh, with the room that was measured
    struct stat status {};
    bool filled = true;
    if (fstat(file, &status) == 0 && status.st_blocks * 512 < status.st_size)
        filled = fallocate(file, 0, 0, status.st_size) == 0;
    close(file);
    return filled;
}

bool IsOff() {
    const char* off = Variable("MESA_SHADER_CACHE_DISABLE");
    return off && (std::string_view(off) == "true" || std::string_view(off) == "1");
}

} // namespace

fs::path ShaderCacheFolder() {
    if (const char* own = Variable("MESA_SHADER_CACHE_DIR"))
        return own;
    if (const char* cache = Variable("XDG_CACHE_HOME"))
        return cache;
    return HomeFolder() / ".cache";
}

std::optional<std::string> KeepShaderCacheOffAFullDisk(std::uintmax_t needed) {
    if (std::getenv("MESA_SHADER_CACHE_DISABLE") || std::getenv("MESA_GLSL_CACHE_DISABLE"))
        return std::nullopt;
    const fs::path folder = ShaderCacheFolder();
    const auto cache = folder / "mesa_shader_cache";
    const auto free = FreeRoomAt(cache / "index");
    if (!free || (*free >= needed && FillHoles(cache / "index")))
        return std::nullopt;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    return fmt::format("Only {} kB are free on the disk of {}, so the driver's shader cache stays off for this run",
                       *free / 1024, folder.string());
}

std::optional<std::string> FillShaderCacheHoles() {
    if (IsOff() || std::getenv("MESA_GLSL_CACHE_DISABLE"))
        return std::nullopt;
    const auto index = ShaderCacheFolder() / "mesa_shader_cache" / "index";
    if (FillHoles(index))
        return std::nullopt;
    return fmt::format("The driver's shader index {} has holes that its disk has no room for: should the disk fill up, "
                       "the driver can end the game",
                       index.string());
}

} // namespace tavrin
