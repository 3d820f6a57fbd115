/*
 * Talks to an X server over one xcb connection to time what programs draw and to act on their
 * windows. The constructor finds the extensions and the Space key and asks the root window for
 * news of its children; from then on everything learnt arrives as events, which pump, drain and
 * grab pass to handle. handle attaches damage reporting to each new window and keeps the records
 * that drawn, configured and mappedWindow read. Those records are thus only as fresh as the last
 * pump or drain, so callers pump before they ask.
 */
#include "bench/onscreen/display_watch.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <xcb/damage.h>
#include <xcb/xtest.h>

namespace onscreen {

namespace {

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// xcb hands out replies from malloc and leaves freeing them to the caller. A failed request gives
// null, which the pointer holds without calling free, so callers test for null.
template <class T> Reply<T> owned(T* reply)
{
    return Reply<T>(reply, &std::free);
}

constexpr std::uint32_t kSpaceKeysym = 0x20;

} // namespace

double now()
{
    // Seconds and nanoseconds both become milliseconds: 12 s and 345,600,000 ns give 12000 + 345.6
    // = 12345.6.
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

DisplayWatch::DisplayWatch() : connection_(xcb_connect(nullptr, nullptr))
{
    // xcb_connect returns an object even on failure, and it must still be disconnected. The
    // destructor does not run when a constructor throws, so every failing path here disconnects
    // first.
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        throw std::runtime_error("the X display in DISPLAY cannot be opened");
    }
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    root_ = xcb_setup_roots_iterator(setup).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
    if (damage == nullptr || damage->present == 0 || xtest == nullptr || xtest->present == 0) {
        xcb_disconnect(connection_);
        throw std::runtime_error("the X display lacks XDamage or XTEST");
    }
    // The server assigns extension event numbers when it runs, so this one is known only after
    // asking.
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // XDamage expects a client to announce its version before its other requests. The answer
    // itself is not needed, only freed.
    owned(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

    // Windows are watched from their creation, before anything can be drawn into them.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);

    const xcb_keycode_t first = setup->min_keycode;
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - first + 1);
    const auto mapping = owned(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr));
    if (mapping != nullptr) {
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int length = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
        const int perKeycode = std::max<int>(mapping->keysyms_per_keycode, 1);
        const xcb_keysym_t* found = std::find(keysyms, keysyms + length, kSpaceKeysym);
        if (found != keysyms + length) {
            // The mapping is one flat array with perKeycode entries for each keycode in turn. With
            // first 8 and 7 entries each, a match at index 399 is keycode 8 + 399 / 7 = 65.
            space_ = static_cast<xcb_keycode_t>(first + (found - keysyms) / perKeycode);
        }
    }
    // Zero can mean "not found" because X keycodes start at 8.
    if (space_ == 0) {
        xcb_disconnect(connection_);
        throw std::runtime_error("the X display's keyboard has no Space key");
    }
    xcb_flush(connection_);
}

DisplayWatch::~DisplayWatch()
{
    xcb_disconnect(connection_);
}

void DisplayWatch::handle(xcb_generic_event_t* event)
{
    // The top bit marks events another client sent with SendEvent, such as a window manager's
    // notice of a move; masked off, they are handled like the server's own. Errors of unchecked
    // requests arrive here as type 0 and match no branch, for instance when a window is gone
    // before its damage is created.
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == damageEvent_) {
        const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
        // The time is taken as the event is handled, so events left waiting between pumps get
        // later times.
        drawn_.push_back({now(), notify->drawable, notify->area});
    } else if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event);
        std::erase(mapped_, created->window); // a number used again, by a window not mapped yet
        // Every rectangle drawn, each as it is drawn; the damage ends with the window.
        xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        // Once a window manager puts the window into a frame it is no longer the root's child, and
        // the root's events stop covering it; its own must be selected. While it is still the
        // root's child both report, so mapped_ may hold it twice, and std::erase removes every
        // copy.
        const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, created->window, XCB_CW_EVENT_MASK, &events);
        // Polling for events sends nothing, so without this the requests could stay in the buffer
        // while the window is being drawn.
        xcb_flush(connection_);
    } else if (type == XCB_MAP_NOTIFY) {
        mapped_.push_back(reinterpret_cast<const xcb_map_notify_event_t*>(event)->window);
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        // The window manager's own notice of a move too, which it sends as it moves the frame.
        configured_.emplace_back(reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window,
                                 drawn_.size());
    } else if (type == XCB_UNMAP_NOTIFY) {
        std::erase(mapped_, reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window);
    } else if (type == XCB_DESTROY_NOTIFY) {
        std::erase(mapped_, reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
    }
}

bool DisplayWatch::takeQueued()
{
    bool got = false;
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection_)) {
        handle(event);
        std::free(event);
        got = true;
    }
    return got;
}

bool DisplayWatch::pump(double milliseconds)
{
    bool got = false;
    // Events that came in with a reply have already left the socket. poll would not see them and
    // could wait the whole time with news at hand.
    if (takeQueued()) {
        return true;
    }
    pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // Fractions are cut off: 2.9 waits 2 ms, and 0.5 does not wait.
    const int polled = poll(&readable, 1, static_cast<int>(milliseconds));
    if (polled < 0 && errno != EINTR) {
        throw std::runtime_error("poll on the X connection failed");
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        handle(event);
        std::free(event);
        got = true;
    }
    // A null event means either nothing waiting or a broken connection, so the connection is asked
    // after the loop, once the events that did arrive are handled.
    if (xcb_connection_has_error(connection_) != 0) {
        throw std::runtime_error("the X connection broke");
    }
    return got;
}

void DisplayWatch::drain()
{
    while (pump(0)) {
    }
}

xcb_atom_t DisplayWatch::atom(const char* name)
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)),
                        name),
        nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string DisplayWatch::title(xcb_window_t window)
{
    const auto reply = owned(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    // A window without the property gives format 0 and so an empty title. The length asked for
    // counts 32-bit units: at most 1024 bytes are read.
    if (reply == nullptr || reply->format != 8) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

std::uint32_t DisplayWatch::pidOf(xcb_window_t window)
{
    const auto reply = owned(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return 0;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

xcb_window_t DisplayWatch::mappedWindow(pid_t pid, const std::string& wanted)
{
    // pidOf and title wait for replies but leave arriving events queued. Handling them here would
    // change mapped_ during the loop.
    for (const xcb_window_t window : mapped_) {
        if (pidOf(window) == static_cast<std::uint32_t>(pid) && title(window) == wanted) {
            return window;
        }
    }
    return 0;
}

// As a pager asks the window manager to activate a window (xdotool windowactivate does so too).
void DisplayWatch::activate(xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2; // from a pager
    message.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root with these masks, the message reaches the window manager, which listens
    // there for redirected requests.
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}

bool DisplayWatch::hasFocus(xcb_window_t window)
{
    const auto reply =
        owned(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    return reply != nullptr && reply->focus == window;
}

void DisplayWatch::pressAndReleaseSpace()
{
    // XTEST names no window: the key goes wherever the focus is, so hasFocus should hold first.
    xcb_test_fake_input(connection_, XCB_KEY_PRESS, space_, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_KEY_RELEASE, space_, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection_);
}

// A request to move the client window, which the window manager carries out by moving its frame.
void DisplayWatch::move(xcb_window_t window, int x, int y)
{
    // The values must follow the order of the mask's bits, x before y. Negative positions keep
    // their bits through the cast and are read as signed by the server.
    const std::uint32_t place[] = {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y)};
    xcb_configure_window(connection_, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(connection_);
}

Grab DisplayWatch::grab(xcb_window_t window)
{
    // The window may change its size between the two requests: then its pixels are asked for again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto geometry =
            owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
        if (geometry == nullptr) {
            throw std::runtime_error("the window is gone");
        }
        // The server answers a connection in order, so damage reported before this image is
        // already in xcb's queue when the reply returns, and takeQueued below finds it without
        // reading the socket.
        const auto image =
            owned(xcb_get_image_reply(connection_,
                                      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                    geometry->width, geometry->height, ~0u),
                                      nullptr));
        if (image == nullptr) {
            continue;
        }
        const std::size_t count = std::size_t{geometry->width} * geometry->height;
        if (image->depth != 24 ||
            static_cast<std::size_t>(xcb_get_image_data_length(image.get())) != count * 4) {
            throw std::runtime_error("the window's pixels are not 24-bit colour in 32-bit pixels");
        }
        Grab grab{geometry->width, geometry->height, std::vector<std::uint32_t>(count)};
        const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
        // At depth 24 the top byte carries no colour and may hold anything; cleared, equal colours
        // compare equal.
        std::transform(data, data + count, grab.pixels.begin(), [](std::uint32_t p) { return p & 0xFFFFFF; });
        // What was drawn before the grab came with it: recorded now, the record covers what the grab shows.
        takeQueued();
        return grab;
    }
    throw std::runtime_error("the window's pixels cannot be read: is it wholly on the screen?");
}

} // namespace onscreen
