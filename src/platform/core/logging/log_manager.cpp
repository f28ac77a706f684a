/*
 * Holds one forwarding sink and one root logger for the process. Loggers derived from the root
 * share that sink, so replacing its target also redirects loggers handed out earlier.
 */
#include "platform/core/logging/log_manager.h"

#include "platform/core/logging/reconfigurable_logger_sink.h"

namespace tavrin::pelk {
namespace {

const std::shared_ptr<ReconfigurableLoggerSink>& ForwardingSink() {
    static const auto sink = std::make_shared<ReconfigurableLoggerSink>();
    return sink;
}

} // namespace

const Logger& LogManager::Logger() {
    static const pelk::Logger root(ForwardingSink());
    return root;
}

std::shared_ptr<ILogSink> LogManager::ReplaceLogger(std::shared_ptr<ILogSink> logger) {
    return ForwardingSink()->SetLogger(std::move(logger));
}

} // namespace tavrin::pelk
