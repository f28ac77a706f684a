#pragma once

#include "engine/worker.h"
#include "platform/core/remote_log/datadog.h"
#include "platform/core/remote_log/periodic_batching_sink.h"
#include "platform/core/remote_log/periodic_mono_batching_sink.h"

namespace tavrin::pelk {

/// Posts batches with the token in a header, and formats them off the main thread. A batch that the service refuses
/// counts as sent; only one that did not reach it fails.
class DatadogSink final : public QObject, public IBatchedLogEventSink {
public:
    explicit DatadogSink(DatadogSinkOptions options) : m_Options(std::move(options)) {}

    Task<> EmitBatchAsync(LogBatch batch) override;

private:
    DatadogSinkOptions m_Options;
    Worker m_Formatter;
};

/// Posts batches from a web browser, where the token has to travel in the address.
class DatadogMonoSink final : public IMonoBatchedLogEventSink {
public:
    explicit DatadogMonoSink(DatadogSinkOptions options) : m_Options(std::move(options)) {}

    Task<> EmitBatch(BatchEmitContext& context) override;

private:
    DatadogSinkOptions m_Options;
};

} // namespace tavrin::pelk
