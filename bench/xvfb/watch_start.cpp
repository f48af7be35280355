// watch_start: how long a program takes to put a given picture on the X
// screen. Starts the command, presses Space every 100 ms when asked (to skip
// a program's opening screens), looks at one screen pixel every millisecond
// and prints the milliseconds from the start until it shows the expected
// colour; then ends the program.
//
//   watch_start X Y RRGGBB [--keys] -- COMMAND [ARG...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    int dash = 0;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--") == 0) {
            dash = i;
            break;
        }
    if (dash < 4 || dash + 1 >= argc) {
        std::fprintf(stderr, "usage: watch_start X Y RRGGBB [--keys] -- COMMAND [ARG...]\n");
        return 2;
    }
    const int x = std::atoi(argv[1]);
    const int y = std::atoi(argv[2]);
    const unsigned long want = std::strtoul(argv[3], nullptr, 16);
    const bool keys = dash > 4 && std::strcmp(argv[4], "--keys") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window root = DefaultRootWindow(display);
    const KeyCode space = XKeysymToKeycode(display, XK_space);
    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[dash + 1], argv + dash + 1);
        _exit(127);
    }
    double lastKey = start;
    int status = 0;
    for (;;) {
        XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0;
        if (image)
            XDestroyImage(image);
        const double now = Now();
        if (pixel == want) {
            std::printf("%.1f\n", now - start);
            break;
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "watch_start: the program ended first\n");
            return 1;
        }
        if (now - start > 20000) {
            std::fprintf(stderr, "watch_start: the picture did not appear (last %06lx)\n", pixel);
            kill(child, SIGKILL);
            return 1;
        }
        if (keys && now - lastKey >= 100) {
            XTestFakeKeyEvent(display, space, True, 0);
            XTestFakeKeyEvent(display, space, False, 0);
            XFlush(display);
            lastKey = now;
        }
        usleep(1000);
    }
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    return 0;
}
