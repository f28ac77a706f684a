#include "platform/networking/socket/exceptions.h"

#include "protocol/messages.h"

#include <fmt/format.h>

namespace tavrin::pelk {

ProtocolException::ProtocolException(std::string_view message, std::shared_ptr<const proto::Message> rawData)
    : std::runtime_error(fmt::format("\nData: {}\n{}", rawData ? proto::ToLogString(*rawData) : "", message)),
      RawData(std::move(rawData)) {}

} // namespace tavrin::pelk
