// The least a program can do to answer Button1's key on screen, the limit of the on-screen press
// timing: a bare Xlib window titled Form1 that shows the stored source picture and a white one where
// Form1 has them at 96 dpi (unscrolled), and on the release of Space, the key event on which a Qt
// button clicks, converts the one into the other straight into the shared memory the X server reads
// and puts it with MIT-SHM. Ends when its window is closed or the process is signalled.

#include "pictures/blackwhite.h"
#include "pictures/picture.h"
#include "tests/support/stored_pictures.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/keysym.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <unistd.h>

namespace {

constexpr int kImage1Left = 112;
constexpr int kImage2Left = 507;
constexpr int kTop = 16;
constexpr unsigned kWidth = 880;
constexpr unsigned kHeight = 520;
constexpr unsigned long kBackground = 0xEFEFEF; // a button face, not white

// A picture in a shared memory segment the server reads from.
struct SharedPicture
{
    XShmSegmentInfo segment{};
    XImage* image = nullptr;

    std::uint32_t* pixels() const { return reinterpret_cast<std::uint32_t*>(image->data); }
};

bool share(Display* display, int width, int height, SharedPicture& picture)
{
    const int screen = DefaultScreen(display);
    picture.image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen),
                                    ZPixmap, nullptr, &picture.segment, width, height);
    if (picture.image == nullptr || picture.image->bits_per_pixel != 32) {
        return false;
    }
    picture.segment.shmid = shmget(
        IPC_PRIVATE, static_cast<std::size_t>(picture.image->bytes_per_line) * height, IPC_CREAT | 0600);
    if (picture.segment.shmid < 0) {
        return false;
    }
    picture.segment.shmaddr = picture.image->data =
        static_cast<char*>(shmat(picture.segment.shmid, nullptr, 0));
    picture.segment.readOnly = True;
    const bool attached = XShmAttach(display, &picture.segment) != 0;
    XSync(display, False);
    shmctl(picture.segment.shmid, IPC_RMID, nullptr); // gone once both sides detach
    return attached;
}

// The server's pixel for a colour value: 0x00RRGGBB on a 24-bit TrueColor visual.
std::uint32_t serverPixel(pictures::Color color)
{
    return static_cast<std::uint32_t>(pictures::GetRValue(color)) << 16 |
           static_cast<std::uint32_t>(pictures::GetGValue(color)) << 8 | pictures::GetBValue(color);
}

} // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || !XShmQueryExtension(display)) {
        std::fprintf(stderr, "error: no X display with MIT-SHM\n");
        return 1;
    }
    const pictures::Picture& source = pictures::testing::storedSource();
    const int width = source.width();
    const int height = source.height();
    SharedPicture image1;
    SharedPicture image2;
    if (!share(display, width, height, image1) || !share(display, width, height, image2)) {
        std::fprintf(stderr, "error: the pictures cannot be shared with the X server\n");
        return 1;
    }
    const int stride1 = image1.image->bytes_per_line / 4;
    const int stride2 = image2.image->bytes_per_line / 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image1.pixels()[y * stride1 + x] = serverPixel(source.pixel(x, y));
            image2.pixels()[y * stride2 + x] = 0xFFFFFF;
        }
    }

    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 265, 314, kWidth, kHeight,
                                              0, 0, kBackground);
    XStoreName(display, window, "Form1");
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    Atom closeAtom = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &closeAtom, 1);
    XSelectInput(display, window, ExposureMask | KeyReleaseMask);
    XMapWindow(display, window);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    const auto put = [&](const SharedPicture& picture, int left) {
        XShmPutImage(display, window, gc, picture.image, 0, 0, left, kTop, width, height, False);
        XFlush(display);
    };

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            put(image1, kImage1Left);
            put(image2, kImage2Left);
        } else if (event.type == KeyRelease && XLookupKeysym(&event.xkey, 0) == XK_space) {
            std::uint32_t* target = image2.pixels();
            pictures::convertToBlackWhite(
                [&](int x, int y) { return source.pixel(x, y); },
                [&](int x, int y, pictures::Color c) { target[y * stride2 + x] = serverPixel(c); });
            put(image2, kImage2Left);
        } else if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == closeAtom) {
            break;
        }
    }
    XCloseDisplay(display);
    return 0;
}
