#pragma once

#include <string>
#include <string_view>

namespace tavrin::app_info {

inline constexpr std::string_view Name = "Cindra Solitaire";
inline constexpr std::string_view ProgramName = "cindra-solitaire";
inline constexpr std::string_view Identifier = "com.tavrin.cindrasolitaire";

/// The game is written for a phone, and sees one whatever it runs on.
inline constexpr std::string_view Platform = "Android";

#ifdef NDEBUG
inline constexpr bool IsDebugBuild = false;
#else
inline constexpr bool IsDebugBuild = true;
#endif

std::string Version();

} // namespace tavrin::app_info
