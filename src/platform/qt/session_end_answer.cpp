#include "platform/qt/session_end_answer.h"

#include <QGuiApplication>
#include <QSessionManager>

#include "platform/session_end.h"

namespace platform {

void AnswerCommitDataRequest(QSessionManager& manager)
{
    if (!SessionEndLosesWork() || !manager.allowsInteraction())
        return;
    // A cancel keeps the interaction: Qt answers the session manager with it, that the end is cancelled.
    if (!MaySessionEnd()) {
        manager.cancel();
        return;
    }
    manager.release();
}

void AnswerSessionEnd()
{
    // The toolkit emits the request in the session manager's callback: answered there, before it replies.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, &AnswerCommitDataRequest,
                     Qt::DirectConnection);
}

}  // namespace platform
