#pragma once

#include <memory>
#include <string>

namespace tavrin::pelk {

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

enum class BannerSize {
    Width300Height50,
    Width300Height250,
    Width320Height50,
    Width336Height280,
    Width468Height60,
    Width728Height90,
    Width970Height90,
    Width970Height250,
    ScreenWidthHeight50,
    ScreenWidthHeight90,
    ScreenWidthHeight250,
    ScreenWidthHeight280,
};

/// Hints for the choice of a full-screen ad. Only rewarded loads carry the location and the customer.
struct AdTargeting {
    static constexpr double NoLocation = 99999.0;

    std::string Keywords{};
    std::string UserDataKeywords{};
    double Latitude = NoLocation;
    double Longitude = NoLocation;
    std::string CustomerId{};
};

/// A network's details of an ad. Each adapter derives its own.
struct AdParams {
    virtual ~AdParams() = default;
    virtual std::string ToJson() const { return "{}"; }
};

/// A network's details of a failure.
struct AdErrorParams {
    virtual ~AdErrorParams() = default;
    virtual std::string ToJson() const { return "{}"; }
};

/// Travels with every ad event.
struct AdInfo {
    std::string AdUnit;
    std::string RequestId{}; ///< Of the load that this ad belongs to. The manager fills it in.
    std::shared_ptr<const pelk::AdParams> AdParams{};
    std::shared_ptr<const AdErrorParams> ErrorParams{};
};

/// What a load or a show asked for.
struct AdRequest {
    std::string OriginalRequestId{};
    std::string OriginalPlacement{};
    bool IsFallback = false; ///< The fallback placement was tried instead.
    bool IsFailed = false;   ///< Nothing could be shown.
    std::string FallbackPlacement{};
    std::string FallbackRequestId{};

    void SetFail() { IsFailed = true; }

    void SetFallbackAdRequest(const AdRequest& adRequest) {
        FallbackPlacement = adRequest.OriginalPlacement;
        FallbackRequestId = adRequest.OriginalRequestId;
        IsFallback = true;
        IsFailed = adRequest.IsFailed;
    }
};

struct PlacementInfo {
    std::string Id;
    std::string AdUnit;
    bool IsFallbackPlacementEnabled = false;
    std::string FallbackPlacementId;
};

} // namespace tavrin::pelk
