#pragma once

// The desktop session's end as Qt hears it from the session manager (XSMP on X11): its request that the
// program commit its data is answered by asking the program's SessionEndGuards.

class QSessionManager;

namespace platform {

// Where a guard has work that the end would lose and the session manager lets the program interact with
// the user, the guards are asked; one that refuses cancels the end (the session manager may still end the
// session, as it may without leave to interact, when the work is lost: nothing may be saved without the
// user, who names the file).
void AnswerCommitDataRequest(QSessionManager& manager);

// Answers every commit-data request of the running QGuiApplication so.
void AnswerSessionEnd();

}  // namespace platform
