// Starts a program on an X display and reports, in milliseconds since the
// start, when its first top-level window was mapped and when the screen first
// showed a pixel that is not black. Used by bench/measure-desktop; the
// program is left running and its process id printed, so the caller can go on
// measuring it and end it.
//
//   desktop_watch TIMEOUT_MS PROGRAM [ARGUMENTS...]
//
// Prints one line "pid=N mapped_ms=M frame_ms=F" (-1 for what did not happen
// within the timeout). The display is the one DISPLAY names; its root window
// must start black (Xvfb -br).

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// True when any pixel of the root window is not black. The picture is read
// in strips, so a frame that is only partly drawn still counts.
bool ShowsSomething(Display* display, Window root, int width, int height) {
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    bool found = false;
    const long bytes = static_cast<long>(image->bytes_per_line) * image->height;
    for (long i = 0; i < bytes && !found; ++i) {
        found = image->data[i] != 0;
    }
    XDestroyImage(image);
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: desktop_watch TIMEOUT_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const double timeout = std::atof(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "desktop_watch: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    // The program's output goes nowhere: the caller reads ours to its end
    // while the program is still running.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[2], &actions, nullptr, argv + 2, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "desktop_watch: cannot start %s\n", argv[2]);
        return 2;
    }
    double mapped = -1;
    double frame = -1;
    while (frame < 0 && MsSince(start) < timeout) {
        while (mapped < 0 && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                mapped = MsSince(start);
            }
        }
        if (mapped >= 0 && ShowsSomething(display, root, width, height)) {
            frame = MsSince(start);
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "desktop_watch: %s ended early\n", argv[2]);
            pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::printf("pid=%d mapped_ms=%.1f frame_ms=%.1f\n", static_cast<int>(pid), mapped, frame);
    XCloseDisplay(display);
    return 0;
}
