#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace lumivane::testing {

// How a child process ended.
struct ChildEnd {
  int exitCode = -1;  // -1 when it did not exit by itself
  int signal = 0;     // the signal that killed it, else 0
};

// Runs `body` in a forked child and waits for it. The child leaves through _exit with the
// value `body` returns, so none of the parent's destructors, exit handlers or leak checks run
// in it; it reports through its exit code, never through test assertions.
inline ChildEnd runInChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return {};
  if (WIFEXITED(status)) return {WEXITSTATUS(status), 0};
  if (WIFSIGNALED(status)) return {-1, WTERMSIG(status)};
  return {};
}

// For a child process: no file may grow beyond `bytes`. By default a write past the limit
// kills the process with SIGXFSZ, like a kill in the middle of a write; with `failWrites`
// the signal is ignored and the write fails with EFBIG instead, as on a full disk.
inline bool limitFileSize(rlim_t bytes, bool failWrites) {
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  std::signal(SIGXFSZ, failWrites ? SIG_IGN : SIG_DFL);
  const rlimit limit{bytes, bytes};
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace lumivane::testing
