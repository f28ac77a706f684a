/*
 * Holds the log channel names, save key and header names that networking code shares, along with
 * the parent logger from which classes derive their own by context.
 */
#pragma once

#include "platform/core/logging/log_manager.h"

namespace tavrin::pelk {

struct NetworkingConstants {
    static constexpr std::string_view ClientLoggingChanelName = "NetworkingClient";
    static constexpr std::string_view TransportLoggingChanelName = "NetworkingTransport";
    static constexpr std::string_view RequestControllerLoggingChanelName = "NetworkingRequestController";
    static constexpr std::string_view NotificationControllerLoggingChanelName = "NetworkingNotificationController";
    static constexpr std::string_view RetryControllerLoggingChanelName = "NetworkingRetryController";

    static constexpr const char* SequenceNumberSaveKey = "NetworkingSequenceNumber";

    // The event stream sends these three headers with its connecting request.
    static constexpr const char* CorrelationIdHeader = "X-Correlation-Id";
    static constexpr const char* SequenceNumberHeader = "X-Sequence-Number";
    static constexpr const char* AuthorizationHeader = "X-Authorization";

    static const pelk::Logger& Logger() {
        // Created on the first call and then reused, so class members can derive their loggers
        // from it without depending on the start-up order of globals.
        static const pelk::Logger logger = LogManager::ForChannel("Networking");
        return logger;
    }
};

} // namespace tavrin::pelk
