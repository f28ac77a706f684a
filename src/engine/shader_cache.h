#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace tavrin {

/// Free room that the OpenGL driver's shader cache needs on its disk. The driver maps the cache's index into memory,
/// and a write into that mapping with no block left on the disk ends the process.
inline constexpr std::uintmax_t ShaderCacheRoom = 32 << 20;

/// The folder where the driver keeps its shader cache, found in the driver's own order: MESA_SHADER_CACHE_DIR, else
/// MESA_GLSL_CACHE_DIR, else XDG_CACHE_HOME, else .cache in the home folder of the user's account (not HOME). None
/// when the variable that decides is empty, as the driver then keeps no cache.
std::optional<std::filesystem::path> ShaderCacheFolder();

/// Turns the driver's shader cache off for this run when its disk has less than `needed` bytes free, room that cannot
/// be measured, or no room for the blocks that its index leaves out; else gives the index those blocks. Only a value of
/// MESA_SHADER_CACHE_DISABLE (or of MESA_GLSL_CACHE_DISABLE, when that is unset) that the driver reads as yes leaves
/// the cache alone, as it is off already. Call it before any OpenGL context is made. Returns what to log when it turns
/// the cache off.
std::optional<std::string> KeepShaderCacheOffAFullDisk(std::uintmax_t needed = ShaderCacheRoom);

/// Gives the blocks that the driver's index leaves out to an index that the driver has made in this run, on the first
/// start or after its cache was cleared. Call it once the OpenGL context is made. Returns what to log when it cannot.
std::optional<std::string> FillShaderCacheHoles();

} // namespace tavrin
