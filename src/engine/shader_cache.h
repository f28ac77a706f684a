#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tavrin {

/// Free room that the OpenGL driver's shader cache needs on its disk. The driver maps the cache's index into memory,
/// and a write into that mapping with no block left on the disk ends the process.
inline constexpr std::uintmax_t ShaderCacheRoom = 32 << 20;

/// The folder where the driver keeps its shader cache: MESA_SHADER_CACHE_DIR, else XDG_CACHE_HOME, else ~/.cache.
std::filesystem::path ShaderCacheFolder();

/// Turns the driver's shader cache off for this run when its disk has less than `needed` bytes free, or no room for
/// the blocks that its index leaves out, unless the user has chosen for it; else gives the index those blocks. Call it
/// before any OpenGL context is made. Returns what to log when it turns the cache off.
std::optional<std::string> KeepShaderCacheOffAFullDisk(std::uintmax_t needed = ShaderCacheRoom);

/// Gives the blocks that the driver's index leaves out to an index that the driver has made in this run, on the first
/// start or after its cache was cleared. Call it once the OpenGL context is made. Returns what to log when it cannot.
std::optional<std::string> FillShaderCacheHoles();

} // namespace tavrin
