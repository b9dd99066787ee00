// x11shot window <pid> <timeout-ms>   prints the id of the first viewable top-level window of <pid>
// x11shot key <window> <keysym-name>  focuses the window and types the key (XTest)
// x11shot shot <window> <file.png>    saves the window's contents
// x11shot dismiss <pid> <window>      presses Escape on every other window of <pid> (alerts)
#include <QImage>
#include <QList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

long windowPid(Display *dpy, Window w)
{
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", True);
    if (pidAtom == None)
        return -1;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 1)
        pid = long(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// The viewable top-level windows of `pid`, larger than a few pixels.
QList<Window> windowsOf(Display *dpy, long pid)
{
    QList<Window> found;
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n))
        return found;
    for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes attrs;
        if (XGetWindowAttributes(dpy, children[i], &attrs) && attrs.map_state == IsViewable &&
            attrs.width > 50 && windowPid(dpy, children[i]) == pid)
            found << children[i];
    }
    if (children)
        XFree(children);
    return found;
}

void pressKey(Display *dpy, Window w, KeySym sym)
{
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XSync(dpy, False);
}

// The largest window of `pid` of at least 400x300 (the main window, not an alert), or 0.
Window findWindow(Display *dpy, long pid)
{
    Window best = 0;
    long bestArea = 0;
    for (Window w : windowsOf(dpy, pid)) {
        XWindowAttributes attrs;
        XGetWindowAttributes(dpy, w, &attrs);
        if (attrs.width >= 400 && attrs.height >= 300 &&
            long(attrs.width) * attrs.height > bestArea) {
            bestArea = long(attrs.width) * attrs.height;
            best = w;
        }
    }
    return best;
}

int usage()
{
    std::fprintf(stderr, "usage: x11shot window PID TIMEOUT_MS | key WINDOW KEYSYM | "
                         "shot WINDOW FILE | dismiss PID WINDOW\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 4)
        return usage();
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "x11shot: no X display\n");
        return 1;
    }
    const char *cmd = argv[1];
    if (!std::strcmp(cmd, "window")) {
        const long pid = std::atol(argv[2]);
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(std::atol(argv[3]));
        while (std::chrono::steady_clock::now() < deadline) {
            if (Window w = findWindow(dpy, pid)) {
                std::printf("%lu\n", w);
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::fprintf(stderr, "x11shot: no window of process %ld\n", pid);
        return 1;
    }
    if (!std::strcmp(cmd, "dismiss")) {
        const Window keep = Window(std::strtoul(argv[3], nullptr, 0));
        for (Window w : windowsOf(dpy, std::atol(argv[2]))) {
            if (w != keep)
                pressKey(dpy, w, XK_Escape);
        }
        return 0;
    }
    const Window w = Window(std::strtoul(argv[2], nullptr, 0));
    if (!std::strcmp(cmd, "key")) {
        const KeySym sym = XStringToKeysym(argv[3]);
        if (sym == NoSymbol || !XKeysymToKeycode(dpy, sym))
            return usage();
        pressKey(dpy, w, sym);
        return 0;
    }
    if (!std::strcmp(cmd, "shot")) {
        XWindowAttributes attrs;
        if (!XGetWindowAttributes(dpy, w, &attrs))
            return 1;
        XImage *img = XGetImage(dpy, w, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
        if (!img)
            return 1;
        QImage out(attrs.width, attrs.height, QImage::Format_RGB32);
        for (int y = 0; y < attrs.height; ++y) {
            for (int x = 0; x < attrs.width; ++x)
                out.setPixel(x, y, 0xff000000u | uint(XGetPixel(img, x, y)));
        }
        XDestroyImage(img);
        return out.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
    }
    return usage();
}
