#pragma once

// Answers the message boxes an exception brings up while it lives: each is recorded and closed.

#include "tests/support/qt_printing.h"

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <cstdlib>
#include <vector>
#include <xcb/xcb.h>

namespace platform::testing {

// The caption the window system was given: on X11 the window's _NET_WM_NAME, which Qt fills in for an
// empty title; elsewhere its title.
inline QString shownCaption(QWidget& window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || x11 == nullptr) {
        return window.windowTitle();
    }
    xcb_connection_t* connection = x11->connection();
    const char name[] = "_NET_WM_NAME";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    xcb_get_property_reply_t* property =
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()),
                                                atom->atom, XCB_ATOM_ANY, 0, 1024),
                               nullptr);
    const QString caption = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property)),
                                              xcb_get_property_value_length(property));
    std::free(property);
    std::free(atom);
    return caption;
}

struct SeenMessageBox
{
    QString text;
    Qt::TextFormat textFormat;
    QString title;
    QString caption;
    QMessageBox::Icon icon;
    QList<QAbstractButton*>::size_type buttonCount;
    QMessageBox::StandardButtons standardButtons;
    int width;
};

class MessageBoxCatcher
{
public:
    MessageBoxCatcher() { watch(); }

    std::vector<SeenMessageBox> seen;

private:
    // A box is modal: it is met from its own event loop, by a timer.
    void watch()
    {
        QTimer::singleShot(5, &lifetime_, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen.push_back({box->text(), box->textFormat(), box->windowTitle(), shownCaption(*box),
                                box->icon(), box->buttons().size(), box->standardButtons(), box->width()});
                box->done(0);
            }
            watch();
        });
    }

    QObject lifetime_;
};

} // namespace platform::testing
