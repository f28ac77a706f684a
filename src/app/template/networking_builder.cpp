/*
 * Supplies one shared retry policy, which asks CheckNeedRetry about a failure and spaces the
 * attempts exponentially.
 */
#include "app/template/networking_builder.h"

#include "platform/networking/socket/exceptions.h"

#include <tavrin/pelkplatform/protocol/wire/wire.pb.h>

namespace tavrin::cindra {

const pelk::Policy& NetworkingBuilder::GetDefaultPolicy() {
    using namespace std::chrono_literals;
    // Built on the first call and shared by all later ones.
    static const pelk::Policy defaultPolicy = pelk::Policy(CheckNeedRetry).WithExponentialRetry(2000ms, 9000ms, 3);
    return defaultPolicy;
}

bool NetworkingBuilder::CheckNeedRetry(const std::exception& exception) {
    using proto::wire::Error;
    // The pointer casts give null on a mismatch, so an exception that carries no wire error, such
    // as a plain std::runtime_error, is treated as CODE_UNKNOWN and retried.
    const auto* refusal = dynamic_cast<const pelk::ProtocolException*>(&exception);
    const auto* error = refusal ? dynamic_cast<const Error*>(refusal->RawData.get()) : nullptr;
    switch (error ? error->code() : Error::CODE_UNKNOWN) {
    case Error::CODE_INVALID_ARGUMENT:
    case Error::CODE_NOT_FOUND:
    case Error::CODE_UNAUTHORIZED:
    case Error::CODE_FAILED_PRECONDITION:
    case Error::CODE_UNIMPLEMENTED:
    case Error::CODE_UNSYNCED: return false;
    default: return true;
    }
}

} // namespace tavrin::cindra
