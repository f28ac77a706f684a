#pragma once

#include <array>
#include <string_view>

namespace tavrin {

/// The screen that the game believes it runs on.
struct Device {
    std::string_view Name;
    int Width, Height; ///< In the device's pixels.
    int Dpi;
    double Density;            ///< Device pixels to one unit of length in QML.
    int TopInset, BottomInset; ///< Device pixels taken by a cut-out and by the gesture bar.
};

inline constexpr Device Phone{"phone", 1080, 1920, 420, 2.625, 0, 0};
inline constexpr Device TallPhone{"tall-phone", 1080, 2400, 420, 2.625, 105, 42};
inline constexpr Device Tablet{"tablet", 1536, 2048, 264, 2.56, 0, 0};
inline constexpr std::array Devices{Phone, TallPhone, Tablet};

} // namespace tavrin
