/*
 * Checks that a single scan of the message types serves callers who ask before, during and after
 * it, and that a failing scan is logged and reported to its waiter.
 */
#include "platform/core/message_types/protobuf_type_helper.h"
#include "platform/networking/support/networking_test.h"

namespace tavrin::pelk {
namespace {

using MessageTypesTest = NetworkingTest;

// Turns the expected failure into text that can be compared. Exceptions of other types pass
// through, and success gives an empty string.
Task<std::string> FailureOf(Task<> loading) {
    try {
        co_await loading;
    } catch (const std::out_of_range& error) {
        co_return error.what();
    }
    co_return "";
}

TEST_F(MessageTypesTest, OneScanServesEarlyAndLateWaiters) {
    ProtobufTypeHelper types;
    int raised = 0;
    // Adds 1 only if the loaded flag is already set when the signal arrives, so the final count
    // checks both the order and the single signal.
    QObject::connect(&types, &ProtobufTypeHelper::OnDescriptorsLoaded, [&] { raised += types.IsDescriptorsLoaded(); });
    types.LoadDescriptorsAsync();
    EXPECT_FALSE(types.IsDescriptorsLoaded());
    Outcome(types.LoadDescriptorsAsync());
    EXPECT_TRUE(types.LoadDescriptorsAsync().IsDone());
    EXPECT_EQ(raised, 1);
}

TEST_F(MessageTypesTest, FailedScanIsLoggedAndFailsItsWaiter) {
    ProtobufTypeHelper types([] { throw std::out_of_range("Registered twice"); });
    EXPECT_EQ(Outcome(FailureOf(types.LoadDescriptorsAsync())), "Registered twice");
    EXPECT_FALSE(types.IsDescriptorsLoaded());
    EXPECT_THAT(Log.Messages(LogLevel::Error), testing::SizeIs(1));
}

} // namespace
} // namespace tavrin::pelk
