#pragma once

#include "engine/display.h"

namespace tavrin::sdk {

/// The screens keep the strip at their foot free for as long as one of these lives. Banners overlap while one takes
/// over from another, so they are counted.
class BannerStrip {
public:
    static constexpr qreal Height = 50;

    BannerStrip() { Count(+1); }
    ~BannerStrip() { Count(-1); }
    BannerStrip(const BannerStrip&) = delete;
    BannerStrip& operator=(const BannerStrip&) = delete;

private:
    static void Count(int change) {
        static int banners = 0;
        banners += change;
        Display::Instance().SetBannerHeight(banners > 0 ? Height : 0);
    }
};

} // namespace tavrin::sdk
