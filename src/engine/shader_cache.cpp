#include "engine/shader_cache.h"

#include "engine/files.h"

#include <fmt/format.h>
#include <pwd.h>

#include <cstdlib>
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
    const auto free = FreeRoomAt(folder / "mesa_shader_cache");
    if (!free || *free >= needed)
        return std::nullopt;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    return fmt::format("Only {} kB are free on the disk of {}, so the driver's shader cache stays off for this run",
                       *free / 1024, folder.string());
}

} // namespace tavrin
