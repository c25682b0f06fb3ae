// Not a gtest: the smallest X session manager (XSMP, over ICE) that a test of the desktop session's end
// needs, so that the program hears a logout as it does on a desktop, through Qt's own session client.
//
//     xsmp_session_manager REPORT COMMAND [ARGUMENT…]
//
// Listens for clients, runs COMMAND with SESSION_MANAGER naming this manager, TRASOL_SESSION_MANAGER_PID
// its process id and TRASOL_SESSION_MANAGER_REPORT the report, and ends with COMMAND's exit status. Each SIGUSR1 starts a logout: every client is told to
// save itself before a shutdown, with leave to ask its user; a client that asks for interaction is given
// it at once. Each message a client answers with is written to REPORT as a line of its own, flushed:
// "interact-request", "interact-done cancel=0|1", "save-yourself-done success=0|1". After a client's
// cancel, or its "save-yourself-done", the manager tells every client the shutdown is cancelled (once a
// logout), so that the next logout starts from a running session.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

namespace {

std::FILE* report = nullptr;
std::vector<SmsConn> clients;
std::vector<IceConn> connections;  // accepted, registered as a client or not yet
bool shuttingDown = false;  // a logout announced and not cancelled yet
int signalPipe[2] = {-1, -1};

void Report(const std::string& line)
{
    std::fprintf(report, "%s\n", line.c_str());
    std::fflush(report);
}

void CancelShutdown()
{
    if (!shuttingDown)
        return;
    shuttingDown = false;
    for (const SmsConn client : clients)
        SmsShutdownCancelled(client);
}

Status RegisterClient(SmsConn client, SmPointer, char*)
{
    char* id = SmsGenerateClientID(client);
    const Status status = SmsRegisterClientReply(client, id);
    std::free(id);
    clients.push_back(client);
    return status;
}

void InteractRequest(SmsConn client, SmPointer, int)
{
    Report("interact-request");
    SmsInteract(client);
}

void InteractDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    Report(std::string("interact-done cancel=").append(cancelShutdown ? "1" : "0"));
    if (cancelShutdown)
        CancelShutdown();
}

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}

void SaveYourselfPhase2Request(SmsConn client, SmPointer)
{
    SmsSaveYourselfPhase2(client);
}

void SaveYourselfDone(SmsConn, SmPointer, Bool success)
{
    Report(std::string("save-yourself-done success=").append(success ? "1" : "0"));
    CancelShutdown();
}

void CloseConnection(SmsConn client, SmPointer, int count, char** reasons)
{
    SmFreeReasons(count, reasons);
    std::erase(clients, client);
    IceConn connection = SmsGetIceConnection(client);
    std::erase(connections, connection);
    SmsCleanUp(client);
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties)
{
    for (int k = 0; k < count; ++k)
        SmFreeProperty(properties[k]);
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names)
{
    for (int k = 0; k < count; ++k)
        std::free(names[k]);
    std::free(names);
}

void GetProperties(SmsConn client, SmPointer)
{
    SmsReturnProperties(client, 0, nullptr);
}

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**)
{
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

// Every client may connect: the test's own, on the test's own machine.
Bool AnyHost(char*)
{
    return True;
}

void Logout()
{
    shuttingDown = true;
    for (const SmsConn client : clients)
        SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
}

// Every client and connection let go, and the listeners closed.
void EndSession(int listenerCount, IceListenObj* listeners)
{
    for (const SmsConn client : clients)
        SmsCleanUp(client);
    clients.clear();
    for (const IceConn connection : connections)
        IceCloseConnection(connection);
    connections.clear();
    IceFreeListenObjs(listenerCount, listeners);
}

void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: xsmp_session_manager REPORT COMMAND [ARGUMENT…]\n", stderr);
        return 2;
    }
    report = std::fopen(argv[1], "w");
    char error[256] = "";
    if (!report || !SmsInitialize("trasol-test", "1", NewClient, nullptr, AnyHost, sizeof error, error)) {
        std::fprintf(stderr, "xsmp_session_manager: %s\n", error);
        return 2;
    }
    int listenerCount = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&listenerCount, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "xsmp_session_manager: %s\n", error);
        return 2;
    }
    for (int k = 0; k < listenerCount; ++k)
        IceSetHostBasedAuthProc(listeners[k], AnyHost);
    char* address = IceComposeNetworkIdList(listenerCount, listeners);
    if (pipe(signalPipe) != 0)
        return 2;
    std::signal(SIGUSR1, OnSignal);

    const pid_t test = fork();
    if (test == 0) {
        setenv("SESSION_MANAGER", address, 1);
        setenv("TRASOL_SESSION_MANAGER_PID", std::to_string(getppid()).c_str(), 1);
        setenv("TRASOL_SESSION_MANAGER_REPORT", argv[1], 1);
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    std::free(address);

    while (true) {
        int status = 0;
        if (waitpid(test, &status, WNOHANG) == test) {
            EndSession(listenerCount, listeners);
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::vector<pollfd> watched = {{signalPipe[0], POLLIN, 0}};
        for (int k = 0; k < listenerCount; ++k)
            watched.push_back({IceGetListenConnectionNumber(listeners[k]), POLLIN, 0});
        const std::vector<IceConn> open = connections;
        for (const IceConn connection : open)
            watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
        if (poll(watched.data(), watched.size(), 50) <= 0)
            continue;
        if (watched[0].revents & POLLIN) {
            char byte = 0;
            [[maybe_unused]] const ssize_t got = read(signalPipe[0], &byte, 1);
            Logout();
        }
        for (int k = 0; k < listenerCount; ++k) {
            if (!(watched[1 + static_cast<std::size_t>(k)].revents & POLLIN))
                continue;
            IceAcceptStatus accepted = IceAcceptSuccess;
            if (IceConn connection = IceAcceptConnection(listeners[k], &accepted))
                connections.push_back(connection);
        }
        for (std::size_t k = 0; k < open.size(); ++k) {
            if (!(watched[1 + static_cast<std::size_t>(listenerCount) + k].revents & (POLLIN | POLLHUP)))
                continue;
            // A connection its client closed is gone from the list already; one lost is closed here.
            const bool lost = IceProcessMessages(open[k], nullptr, nullptr) == IceProcessMessagesIOError;
            if (lost && std::erase(connections, open[k]) > 0) {
                std::erase_if(clients, [&](SmsConn client) {
                    const bool its = SmsGetIceConnection(client) == open[k];
                    if (its)
                        SmsCleanUp(client);
                    return its;
                });
                IceCloseConnection(open[k]);
            }
        }
    }
}
