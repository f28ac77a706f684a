#pragma once

#include "engine/task.h"
#include "protocol/namespaces.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <list>
#include <map>

namespace tavrin::pelk {

/// Turns the main loop, with the engine's clock standing still, until the condition holds. Throws if it never does.
void PumpUntil(const std::function<bool()>& condition);

template <typename T>
T Outcome(const Task<T>& task) {
    PumpUntil([&] { return task.IsDone(); });
    return task.Result();
}

/// A request that has arrived and stays unanswered until the test says otherwise.
struct Call {
    void Reply(const proto::Message& message) const;
    void Reply(int status, const std::string& body = {}, const std::string& headers = {}) const;
    void BeginStream(const std::string& contentType = "text/event-stream") const;
    void Write(const std::string& bytes) const;
    void HangUp() const;

    std::string Method;
    std::string Path;
    std::map<std::string, std::string> Headers;
    std::string Body;
    QPointer<QTcpSocket> Socket;
};

/// A loopback HTTP server on the test's own thread, for tests that decide in which order things are answered.
class LockstepServer : public QObject {
public:
    LockstepServer();

    /// Ends in "/".
    std::string Url() const;

    /// Waits for the oldest untaken request whose path ends so.
    Call Take(const std::string& pathEnding);

    /// Whether no request is untaken, after giving one on its way time to arrive.
    bool IsQuiet();

private:
    void Read(QTcpSocket& socket);

    std::list<Call> m_Calls;
    QTcpServer m_Server;
};

} // namespace tavrin::pelk
