// SPDX-License-Identifier: GPL-3.0-or-later
// vendora-mapwait: how fast a desktop program shows its first window and what it holds at rest.
//
//   vendora-mapwait [--settle MS] [--libraries] -- PROGRAM [ARGUMENTS...]
//
// Listens on the X display's root window for the server's own MapNotify event, starts PROGRAM,
// and reports the time from the start to the first window mapped; then, after MS milliseconds
// at rest (default 2000), the program's resident memory, its threads and the shared libraries it
// has mapped, and ends it. One line on standard output:
//
//   mapped_ms=143.2 rss_kb=38112 threads=3 libraries=72
//
// With --libraries the paths of the libraries follow, one a line. Exit status 0 when measured,
// 1 when the program ended or showed no window within 30 seconds, 2 for a bad call or no display.
// Run it on a display of its own (Xvfb): any window mapped there counts as the program's.

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct AtRest {
    long rssKb = -1;
    int threads = -1;
    std::set<std::string> libraries;
};

// VmRSS and Threads from /proc/PID/status, the .so files from /proc/PID/maps.
AtRest readAtRest(pid_t pid) {
    AtRest rest;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string key;
        fields >> key;
        if (key == "VmRSS:") fields >> rest.rssKb;
        if (key == "Threads:") fields >> rest.threads;
    }
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos) rest.libraries.insert(path);
    }
    return rest;
}

void endProgram(pid_t pid) {
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

int usage() {
    std::cerr << "uso: vendora-mapwait [--settle MS] [--libraries] -- PROGRAMA [ARGUMENTOS...]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int settleMs = 2000;
    bool listLibraries = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--settle" && first + 1 < argc) {
            settleMs = std::atoi(argv[++first]);
        } else if (arg == "--libraries") {
            listLibraries = true;
        } else {
            return usage();
        }
    }
    if (first >= argc) return usage();

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::cerr << "vendora-mapwait: no hay pantalla X (DISPLAY)\n";
        return 2;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that the server is listening for us before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        ::close(xcb_get_file_descriptor(connection));
        ::execvp(argv[first], argv + first);
        std::perror("vendora-mapwait: exec");
        ::_exit(127);
    }

    double mappedMs = -1;
    const Clock::time_point giveUp = start + std::chrono::seconds(30);
    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (mappedMs < 0 && Clock::now() < giveUp) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (mapped) {
                mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        if (mappedMs >= 0) break;
        if (::waitpid(pid, nullptr, WNOHANG) == pid) {
            std::cerr << "vendora-mapwait: el programa terminó sin mostrar ninguna ventana\n";
            xcb_disconnect(connection);
            return 1;
        }
        ::poll(&display, 1, 50);
        if (xcb_connection_has_error(connection)) break;
    }
    if (mappedMs < 0) {
        std::cerr << "vendora-mapwait: ninguna ventana en 30 s\n";
        endProgram(pid);
        xcb_disconnect(connection);
        return 1;
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const AtRest rest = readAtRest(pid);
    endProgram(pid);
    xcb_disconnect(connection);

    std::printf("mapped_ms=%.1f rss_kb=%ld threads=%d libraries=%zu\n", mappedMs, rest.rssKb, rest.threads,
                rest.libraries.size());
    if (listLibraries)
        for (const std::string& library : rest.libraries) std::printf("%s\n", library.c_str());
    return 0;
}
