#include "engine/shader_cache.h"

#include "engine/files.h"

#include <fmt/format.h>
#include <pwd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tavrin {
namespace {

namespace fs = std::filesystem;

// The home folder of the user's account, which the driver takes whatever HOME says.
std::optional<fs::path> AccountHome() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (error || !found || !found->pw_dir)
        return std::nullopt;
    return fs::path(found->pw_dir);
}

// The driver reads its switch as a yes or a no; anything else, an empty value included, leaves the cache on.
bool ReadsAsYes(std::string_view value) {
    const auto is = [value](std::string_view word) {
        return std::ranges::equal(value, word, [](char a, char b) { return (a | 0x20) == b; });
    };
    return value == "1" || is("y") || is("yes") || is("t") || is("true");
}

// The older switch counts only while the newer one is not set at all, as the driver reads them.
bool IsOff() {
    const char* off = std::getenv("MESA_SHADER_CACHE_DISABLE");
    if (!off)
        off = std::getenv("MESA_GLSL_CACHE_DISABLE");
    return off && ReadsAsYes(off);
}

// The driver's index, when the driver keeps a cache in this run.
std::optional<fs::path> IndexInUse() {
    const auto folder = ShaderCacheFolder();
    if (IsOff() || !folder)
        return std::nullopt;
    return *folder / "mesa_shader_cache" / "index";
}

// The driver makes its index as a file with holes and fills them through its mapping. Filled in now, without a change
// to what the file holds, they cannot meet a full disk later in the run. Returns why they could not be filled.
std::optional<std::error_code> FillHoles(const fs::path& index) {
    const int file = open(index.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0)
        return std::nullopt; // the driver makes it afresh, with the room that was measured
    struct stat status {};
    std::optional<std::error_code> failure;
    if (fstat(file, &status) == 0 && status.st_blocks * 512 < status.st_size &&
        fallocate(file, 0, 0, status.st_size) != 0)
        failure = std::error_code(errno, std::generic_category());
    close(file);
    return failure;
}

} // namespace

std::optional<fs::path> ShaderCacheFolder() {
    for (const char* name : {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "XDG_CACHE_HOME"})
        if (const char* folder = std::getenv(name))
            return *folder ? std::optional<fs::path>(folder) : std::nullopt;
    const auto home = AccountHome();
    return home ? std::optional(*home / ".cache") : std::nullopt;
}

std::optional<std::string> KeepShaderCacheOffAFullDisk(std::uintmax_t needed) {
    const auto index = IndexInUse();
    if (!index)
        return std::nullopt;
    const auto free = FreeRoomAt(*index);
    std::string reason;
    if (!free)
        reason = fmt::format("The free room on the disk of {} cannot be measured",
                             index->parent_path().parent_path().string());
    else if (*free < needed)
        reason = fmt::format("Only {} kB are free on the disk of {}", *free / 1024,
                             index->parent_path().parent_path().string());
    else if (const auto failure = FillHoles(*index))
        reason = fmt::format("The driver's shader index {} cannot be given the blocks that it leaves out ({})",
                             index->string(), failure->message());
    else
        return std::nullopt;
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    return reason + ", so the driver's shader cache stays off for this run";
}

std::optional<std::string> FillShaderCacheHoles() {
    const auto index = IndexInUse();
    const auto failure = index ? FillHoles(*index) : std::nullopt;
    if (!failure)
        return std::nullopt;
    return fmt::format("The driver's shader index {} keeps holes that cannot be filled ({}): should its disk fill up, "
                       "the driver can end the game",
                       index->string(), failure->message());
}

} // namespace tavrin
