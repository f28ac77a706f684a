#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tavrin::pelk {

struct Error {
    std::optional<std::string> Message;
};

template <class T = void>
class Result;

/// The outcome of an operation whose failure is expected, not a fault of the program. Test `IsSuccess` first.
template <>
class Result<void> {
public:
    /// A failure without a reason.
    Result() = default;

    static Result FromSuccess() { return {true, nullptr}; }

    /// Passes an inner failure upward: both results share the one error.
    static Result FromError(std::shared_ptr<pelk::Error> error) { return {false, std::move(error)}; }

    /// Leave the message out when the reason has already been logged.
    static Result FromError(std::string errorMessage = {}) {
        return FromError(std::make_shared<pelk::Error>(pelk::Error{std::move(errorMessage)}));
    }

    bool IsSuccess() const { return m_IsSuccess; }
    const std::shared_ptr<pelk::Error>& Error() const { return m_Error; }

    /// The reason of a failure, or the empty text when there is none.
    std::string ErrorMessage() const { return m_Error ? m_Error->Message.value_or("") : ""; }

private:
    Result(bool isSuccess, std::shared_ptr<pelk::Error> error) : m_IsSuccess(isSuccess), m_Error(std::move(error)) {}

    bool m_IsSuccess = false;
    std::shared_ptr<pelk::Error> m_Error;
};

/// A result with a product, which is default-made after a failure.
template <class T>
class Result : public Result<> {
public:
    Result() = default;

    static Result FromSuccess(T data) { return {Result<>::FromSuccess(), std::move(data)}; }
    static Result FromError(std::shared_ptr<pelk::Error> error) { return {Result<>::FromError(std::move(error)), T{}}; }
    static Result FromError(std::string errorMessage = {}) {
        return {Result<>::FromError(std::move(errorMessage)), T{}};
    }

    const T& Data() const { return m_Data; }

private:
    Result(Result<> outcome, T data) : Result<>(std::move(outcome)), m_Data(std::move(data)) {}

    T m_Data{};
};

} // namespace tavrin::pelk
