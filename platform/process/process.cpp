/*
 * Starts other programs as child processes and either waits for their exit status or leaves them
 * running. Every start goes through Spawn, which gives a process id or nothing. The child is then
 * collected with waitpid, by the caller or by a detached thread, so that it does not stay behind
 * as a zombie. OpenWithOpener does both: it polls for a while, then hands the child to a thread.
 */
#include "plat/process.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace plat {
namespace {

// Spawns the request's program. posix_spawn reports a failed exec to the
// caller synchronously, which is what lets callers stay open when nothing ran.
std::optional<pid_t> Spawn(const ProcessRequest& request) {
    std::vector<std::string> argvStrings;
    argvStrings.push_back(request.program.string());
    argvStrings.insert(argvStrings.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv;
    // All strings are in place before their addresses are taken; growing argvStrings after this
    // would leave argv with dangling pointers.
    for (std::string& s : argvStrings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return std::nullopt;
    const std::string dir = request.workingDirectory.string();
    if (!dir.empty() && posix_spawn_file_actions_addchdir_np(&actions, dir.c_str()) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return std::nullopt;
    }
    pid_t pid = 0;
    // Only a bare name such as "xdg-open" is looked up in PATH; "./tool" or "/usr/bin/tool" is run
    // as given.
    const bool searchPath = request.program.string().find('/') == std::string::npos;
    const int result = searchPath
                           ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                           : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0)
        return std::nullopt;
    return pid;
}

std::optional<int> Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    // A child ended by a signal has no exit status, so the result is empty; one that calls exit(3)
    // gives 3.
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}

} // namespace

bool StartDetached(const ProcessRequest& request) {
    const auto pid = Spawn(request);
    if (!pid)
        return false;
    // The process id is copied into the thread, which outlives this call.
    std::thread([p = *pid] { Wait(p); }).detach();
    return true;
}

std::optional<int> RunAndWait(const ProcessRequest& request) {
    const auto pid = Spawn(request);
    if (!pid)
        return std::nullopt;
    return Wait(*pid);
}

bool OpenWithOpener(const std::filesystem::path& opener, const std::filesystem::path& document,
                    std::chrono::milliseconds patience) {
    std::error_code error;
    if (!std::filesystem::exists(document, error))
        return false;
    // An absolute path starts with "/", so a document named "-x" cannot be taken for an option.
    const auto pid = Spawn({opener, {std::filesystem::absolute(document, error).string()}, {}});
    if (!pid)
        return false;
    // xdg-open answers at once when no program can open the document (exit
    // status 3 or 4); a viewer it starts may keep it running for a while.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(*pid, &status, WNOHANG);
        if (done == *pid)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A child still running at the deadline counts as success, and its later exit status is
    // dropped.
    std::thread([p = *pid] { Wait(p); }).detach();
    return true;
}

bool OpenWithDesktop(const std::filesystem::path& document) {
    return OpenWithOpener("xdg-open", document, std::chrono::seconds(2));
}

} // namespace plat

namespace plat {

bool RunningAsRoot() {
    return geteuid() == 0;
}

} // namespace plat
