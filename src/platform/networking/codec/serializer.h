#pragma once

#include "protocol/namespaces.h"

#include <memory>
#include <string>
#include <string_view>

namespace tavrin::pelk {

class ISerializer {
public:
    virtual ~ISerializer() = default;

    virtual std::string Serialize(const proto::Message& message) const = 0;

    /// Throws when the bytes are malformed or the type is not registered. No bytes give the default message.
    virtual std::unique_ptr<proto::Message> Deserialize(std::string_view bytes,
                                                        const proto::Descriptor& type) const = 0;

    template <typename T>
    T Deserialize(std::string_view bytes) const {
        return static_cast<T&&>(*Deserialize(bytes, *T::descriptor()));
    }
};

class ProtobufSerializer final : public ISerializer {
public:
    using ISerializer::Deserialize;

    std::string Serialize(const proto::Message& message) const override;
    std::unique_ptr<proto::Message> Deserialize(std::string_view bytes, const proto::Descriptor& type) const override;
};

} // namespace tavrin::pelk
