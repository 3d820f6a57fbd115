#pragma once

// The on-screen timings' view of an X display: every top-level window that a program creates is
// watched with XDamage from its creation on, each rectangle drawn into it recorded with the time it
// arrived; the window's pixels can be read back; keys are sent with XTEST, as a user's keyboard sends
// them, and a window moved as a user's drag moves it (the window manager moves its frame).

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace onscreen {

// Milliseconds on the monotonic clock.
double now();

struct Drawn
{
    double at; // when the damage event arrived
    xcb_window_t window;
    xcb_rectangle_t area;
};

// A window's pixels, 0x00RRGGBB each, row by row.
struct Grab
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

class DisplayWatch
{
public:
    DisplayWatch(); // the display in DISPLAY; throws if it lacks XDamage or XTEST
    ~DisplayWatch();
    DisplayWatch(const DisplayWatch&) = delete;
    DisplayWatch& operator=(const DisplayWatch&) = delete;

    // Reads what the display has sent, waiting up to the given milliseconds for the first of it.
    // Returns whether anything came.
    bool pump(double milliseconds);
    // Reads until nothing more is waiting.
    void drain();

    // Everything drawn into watched windows so far, in order of arrival.
    const std::vector<Drawn>& drawn() const { return drawn_; }
    // How long drawn() was as each window was told of its new geometry, in order.
    const std::vector<std::pair<xcb_window_t, std::size_t>>& configured() const { return configured_; }
    // The mapped window of that process titled so, or 0 while there is none.
    xcb_window_t mappedWindow(pid_t pid, const std::string& title);

    void activate(xcb_window_t window);
    bool hasFocus(xcb_window_t window);
    void pressAndReleaseSpace();
    void move(xcb_window_t window, int x, int y);
    // The window's pixels; what was drawn before them is in drawn() by then.
    Grab grab(xcb_window_t window);

private:
    std::string title(xcb_window_t window);
    std::uint32_t pidOf(xcb_window_t window);
    xcb_atom_t atom(const char* name);
    void handle(xcb_generic_event_t* event);
    // Handles the events that came in with replies. Returns whether there were any.
    bool takeQueued();

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::uint8_t damageEvent_ = 0;
    xcb_keycode_t space_ = 0;
    std::vector<Drawn> drawn_;
    std::vector<std::pair<xcb_window_t, std::size_t>> configured_;
    std::vector<xcb_window_t> mapped_;
};

} // namespace onscreen
