#include "engine/task.h"

#include "engine/files.h"

#include <QCoreApplication>

#include <utility>

namespace tavrin {
namespace {

std::function<void(std::exception_ptr)> unhandledExceptionHandler;

template <class Exception>
bool Holds(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const Exception&) {
        return true;
    } catch (...) {
        return false;
    }
}

void PostToApplication(std::function<void()> action) {
    if (auto* application = QCoreApplication::instance())
        Post(*application, std::move(action));
}

} // namespace

void Post(QObject& context, std::function<void()> action) {
    QMetaObject::invokeMethod(&context, std::move(action), Qt::QueuedConnection);
}

void SetUnhandledExceptionHandler(std::function<void(std::exception_ptr)> handler) {
    unhandledExceptionHandler = std::move(handler);
}

std::string ExceptionMessage(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown exception";
    }
}

namespace detail {

TaskState::~TaskState() {
    if (m_Frame)
        m_Frame.destroy();
    ReportUnseenFailure();
}

void TaskState::Begin(std::coroutine_handle<> frame) {
    m_Frame = frame;
    m_Running = true;
}

void TaskState::OwnBy(const QObject& owner) {
    m_KeptForOwner = shared_from_this();
    m_OwnerDestroyed = QObject::connect(&owner, &QObject::destroyed, [this] { Stop(); });
}

void TaskState::SuspendOn(TaskState& awaited) {
    m_Running = false;
    if (IsPending())
        awaited.m_Waiters.push_back(weak_from_this());
    else
        Release(); // It was stopped while it ran, when its frame could not be destroyed yet.
}

void TaskState::Complete() {
    const auto self = shared_from_this();
    m_Running = false;
    const bool wasStopped = !IsPending();
    if (!wasStopped)
        m_Status = m_Exception ? Status::Failed : Status::Succeeded;
    Release();
    if (!wasStopped)
        WakeWaiters();

    // Its caller may be about to await it, so only a later turn can tell that nobody does.
    if (m_Exception && !m_ExceptionSeen)
        PostToApplication([weak = weak_from_this()] {
            if (const auto state = weak.lock())
                state->ReportUnseenFailure();
        });
}

void TaskState::Stop() {
    if (!IsPending())
        return;
    const auto self = shared_from_this();
    m_Status = Status::Stopped;
    if (!m_Running)
        Release();

    // Stopping often happens inside a destructor, where no other code should run.
    if (!m_Waiters.empty())
        PostToApplication([self] { self->WakeWaiters(); });
}

void TaskState::ThrowUnlessSucceeded() {
    if (m_Status == Status::Stopped)
        throw TaskStopped();
    if (m_Exception) {
        m_ExceptionSeen = true;
        std::rethrow_exception(m_Exception);
    }
}

void TaskState::Resume() {
    if (!IsPending())
        return;
    m_Running = true;
    m_Frame.resume();
}

void TaskState::Release() {
    QObject::disconnect(m_OwnerDestroyed);
    const auto kept = std::move(m_KeptForOwner);
    if (const auto frame = std::exchange(m_Frame, nullptr))
        frame.destroy();
}

void TaskState::WakeWaiters() {
    for (const auto& weak : std::exchange(m_Waiters, {}))
        if (const auto waiter = weak.lock())
            waiter->Resume();
}

void TaskState::ReportUnseenFailure() {
    if (!m_Exception || std::exchange(m_ExceptionSeen, true) || Holds<TaskStopped>(m_Exception))
        return;
    // A file that could not be written, as on a full disk, kept its old content: a condition of the machine, not a
    // fault of the game.
    if (Holds<FileError>(m_Exception))
        qWarning("%s", ExceptionMessage(m_Exception).c_str());
    else if (unhandledExceptionHandler)
        unhandledExceptionHandler(m_Exception);
    else
        qCritical("Unhandled exception in a task: %s", ExceptionMessage(m_Exception).c_str());
}

} // namespace detail
} // namespace tavrin
