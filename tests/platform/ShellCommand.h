#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

/// The exit code of a finished command; -1 when it did not exit by itself (a signal).
inline int exitCode(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct CommandRun {
    int rc = -1;
    std::string out;  // what the command wrote to stdout
};

/// Runs a shell command to its end, gathering its output.
inline CommandRun runCommand(const std::string& cmd)
{
    CommandRun r;
    std::FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.out += buf;
    r.rc = exitCode(pclose(p));
    return r;
}
