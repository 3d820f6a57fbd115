#include "platform/error_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <xcb/xcb.h>

namespace {

// The width a window needs for `caption` to show whole in the window manager's title bar: the caption
// in the application's font made bold, as title bars mostly have it, and room for the frame's items.
int captionWidth(const QString& caption)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // An icon and three buttons (minimize, maximize, close) share the title bar, each about a line
    // of the title's text high and square, with a little space around each.
    constexpr int kFrameItems = 4;
    return metrics.horizontalAdvance(caption) + kFrameItems * (metrics.height() + metrics.height() / 2);
}

// Qt gives a window whose title is empty the program file's name as its caption; on X11 the window
// manager is told the empty title itself. Creates the window's native counterpart.
void showEmptyCaption(QWidget& window)
{
    // Other platforms, offscreen even with an X display at hand, have windows of their own.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != u"xcb" || x11 == nullptr) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto atom = [connection](std::string_view name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return found;
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, 0, nullptr);
    xcb_flush(connection);
}

} // namespace

namespace platform {

void showErrorBox(const QString& title, const QString& text, QWidget* parent)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // The box sizes itself on show to no less than its layout's minimum: a spacer across the bottom
    // holds that at the caption's width, within the screen.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = std::min(captionWidth(title), box.screen()->availableGeometry().width());
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    if (title.isEmpty()) {
        showEmptyCaption(box);
    }
    box.exec();
}

} // namespace platform
