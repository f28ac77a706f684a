#pragma once

#include <boost/describe/enum.hpp>

namespace tavrin::cindra {

/// The services whose start is reported.
enum class Module {
    FirebaseAnalytics,
    FirebaseCrashlytics,
    FirebaseCloudMessaging,
    FirebaseRemoteConfig,
    Networking,
    RemoteConfig,
    NativeFeatures,
    Localization,
    Advertising,
    Data,
    Marketing,
    Privacy,
    GoogleUmp,
};

/// Where the player asked for a shuffle.
enum class ShuffleReason { GameBoard, Confirmation };

enum class TutorialStep { TutorialOpen, FirstHint };

/// Reported by name.
enum class PromotionPopupType { new_styles, expired_styles };
BOOST_DESCRIBE_ENUM(PromotionPopupType, new_styles, expired_styles)

} // namespace tavrin::cindra
