#pragma once

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrin::pelk {

/// The value of a log property, captured when the event is written so that any thread may read it later.
class LogValue {
public:
    LogValue() = default;

    /// Takes flags, numbers, texts, enums, optionals, JSON values, sequences, maps and whatever fmt can print.
    template <class T>
    LogValue(const T& value) : m_Value(Capture(value)) {}

    /// An object, tagged with its type's name under "$type" unless that is empty.
    static LogValue Structure(std::string_view typeName, const std::vector<std::pair<std::string, LogValue>>& members);

    /// The value as it reads inside a message; a text comes without quotes.
    std::string ToText() const;
    std::string ToJson() const;
    bool IsText() const { return std::holds_alternative<std::string>(m_Value); }

    bool operator==(const LogValue&) const = default;

private:
    struct Json {
        std::string Text;
        bool operator==(const Json&) const = default;
    };
    using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, Json>;

    static Json Sequence(const std::vector<LogValue>& items);

    template <class T>
    static Value Capture(const T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double>)
            return value;
        else if constexpr (std::signed_integral<T>)
            return std::int64_t{value};
        else if constexpr (std::unsigned_integral<T>)
            return std::uint64_t{value};
        else if constexpr (std::is_enum_v<T>)
            return CaptureEnum(value);
        else if constexpr (std::is_null_pointer_v<T>)
            return {};
        else if constexpr (requires { value.dump(); })
            return Json{value.dump(-1, ' ', false, T::error_handler_t::replace)};
        else if constexpr (std::convertible_to<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else if constexpr (requires { value.toStdString(); })
            return value.toStdString();
        else if constexpr (requires { value.toDisplayString(); })
            return value.toDisplayString().toStdString();
        else if constexpr (requires { value.generic_string(); })
            return value.generic_string();
        else if constexpr (requires { value.has_value(); })
            return value ? Capture(*value) : Value{};
        else if constexpr (requires { typename T::mapped_type; })
            return CaptureMap(value);
        else if constexpr (std::ranges::range<T>)
            return Sequence(std::vector<LogValue>(std::ranges::begin(value), std::ranges::end(value)));
        else
            return fmt::format("{}", value);
    }

    template <class Enum>
    static Value CaptureEnum(Enum value) {
        if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
            if (const char* name = boost::describe::enum_to_string(value, nullptr))
                return std::string(name);
        }
        return static_cast<std::int64_t>(value);
    }

    template <class Map>
    static Value CaptureMap(const Map& map) {
        std::vector<std::pair<std::string, LogValue>> members;
        members.reserve(std::size(map));
        for (const auto& [key, value] : map)
            members.emplace_back(LogValue(key).ToText(), value);
        return Structure({}, members).m_Value;
    }

    Value m_Value;
};

/// The text as a JSON string. Bytes that are not UTF-8 are replaced.
std::string JsonString(std::string_view text);

} // namespace tavrin::pelk
