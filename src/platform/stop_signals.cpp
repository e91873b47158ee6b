// File: stop_signals.cpp
#include "platform/stop_signals.h"

#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace quillet::platform {
namespace {

int g_writeEnd = -1;

extern "C" void onStopSignal(int) {
    const char byte = 1;
    // Nothing to do when the pipe is full: a stop is already waiting.
    [[maybe_unused]] const ssize_t ignored = ::write(g_writeEnd, &byte, 1);
}

} // namespace

int catchStopSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    g_writeEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    return ends[0];
}

} // namespace quillet::platform
