#include "platform/form.h"

#include "platform/client_area.h"
#include "platform/control_properties.h"
#include "platform/device_ratio_follower.h"
#include "platform/scroll_bar.h"

#include <QCloseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

namespace {

// Qt's round trip through device pixels may move an edge by a logical pixel at a fractional ratio.
bool nearly(QSize size, QSize other)
{
    const QSize change = size - other;
    return std::abs(change.width()) <= 1 && std::abs(change.height()) <= 1;
}

// A window's geometry in the window system's pixels: Qt keeps a screen's top-left corner where the
// window system has it and scales what lies beyond it by the screen's ratio.
QRect inDevicePixels(QRect logical, const QScreen* screen)
{
    const QPoint origin = screen->geometry().topLeft();
    const double ratio = screen->devicePixelRatio();
    const QPointF topLeft = QPointF(origin) + QPointF(logical.topLeft() - origin) * ratio;
    return {topLeft.toPoint(), (QSizeF(logical.size()) * ratio).toSize()};
}

} // namespace

TForm::TForm(QWidget* parent) : QScrollArea(parent), client_(new platform::ClientArea), outerSize_(size())
{
    // The description places everything from the left, in every language.
    setLayoutDirection(Qt::LeftToRight);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(client_);
    // The scroll area has it fill its background as Qt does; it paints its own.
    client_->setAutoFillBackground(false);
    setHorizontalScrollBar(new platform::ScrollBar(Qt::Horizontal));
    setVerticalScrollBar(new platform::ScrollBar(Qt::Vertical));
}

QList<QWidget*> TForm::components() const
{
    return client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void TForm::loaded()
{
    described_ = {font_.Height, pixelsPerInch_, QRect(pos(), outerSize_), {}};
    for (QWidget* component : components()) {
        described_.components.push_back(component->geometry());
        laidOut_.emplace_back(component);
    }
    const std::vector<QWidget*> stops = tabStops();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
    layOut();
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // The first frame shows the view scrolled to the focused control. Chosen before the window is
        // activated, whose handling in Qt would otherwise pick the focus and scroll with a margin.
        if (!focusChosen_) {
            focusChosen_ = true;
            focusFirstControl();
        }
        followScreen();
        fitOuterSizeToFrame();
        // Laid out without measuring its font, the form has it measured once shown, while the window
        // manager frames the window, so that Qt reads the desktop's fonts then and not in the first
        // paint. The text height itself is wanted only on a move to another screen.
        if (!layout_.textHeight) {
            QMetaObject::invokeMethod(this, [this] { textHeight(layout_); }, Qt::QueuedConnection);
        }
        break;
    case QEvent::Resize:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Qt 6.8 resizes the window in the new screen's logical pixels before it tells of the change:
        // this is the first the form sees of it, before the scroll area clamps the position to the
        // range of the larger viewport. Whether the change is one to follow is told by the events of
        // the change itself, once the window's place is in those logical pixels too.
        if (watchedScreen_ != nullptr && screen() != watchedScreen_) {
            followScreen();
        }
#endif
        [[fallthrough]];
    case QEvent::Move:
        fitOuterSizeToFrame();
        break;
    // The window is on another screen now. Qt tells a widget so by this internal event alone (the window's
    // screenChanged signal is the public news), in 6.4 as in 6.8.
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The window's ratio changed, with its screen or with the scale of the one it is on (a Wayland
    // output's). Qt 6.8 may change it after the screen's signals (watchScreen) have found the form laid
    // out for the ratio it still had.
    case QEvent::DevicePixelRatioChange:
#endif
        followScreenChange();
        break;
    default:
        break;
    }
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::Resize) {
        keepFocusInView();
    }
    return handled;
}

// A window manager may report the size it framed the window at after the form has asked for another,
// and the larger viewport in between lowers the scroll position for good: once the window is at the
// asked size again, the focused control comes back into view. Any other size (a user's) ends this.
void TForm::keepFocusInView()
{
    if (!keepFocusInView_) {
        return;
    }
    if (nearly(size(), asked_) && focusWidget() != nullptr) {
        ensureWidgetVisible(focusWidget(), 0, 0);
    } else if (!nearly(size(), framedSize_)) {
        keepFocusInView_ = false;
    }
}

void TForm::closeEvent(QCloseEvent* event)
{
    QScrollArea::closeEvent(event);
    if (event->isAccepted()) {
        emit closed();
    }
}

void TForm::setOuterSize(QSize size)
{
    outerSize_ = size;
    requestOuterSize();
}

// Laid out for the screen Qt has the form on now, at the resolution Qt itself arrives at however the
// desktop stated its scale. Each layout starts from what the description gave, so that one for another
// screen is the layout the form would have had there from the start.
void TForm::layOut()
{
    layoutPending_ = false;
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    renewWindowForOutputScale();
#endif
    const double ratio = devicePixelRatioF();
    const QScreen* shownOn = this->screen();
    const platform::ScreenFacts screen{logicalDpiY() * ratio, ratio,
                                       shownOn != nullptr ? shownOn->availableGeometry() : QRect()};
    if (screen != layout_.screen) {
        apply(platform::layOut(described_, screen, textHeights()));
    }
    setUpdatesEnabled(true);
}

#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
// Qt 6.4 gives a Wayland window its output's scale only as the window comes onto the output: after the
// scale of the one it is on changes, the widgets take the new ratio but the window's buffers keep the
// old one, and the compositor shows them magnified or reduced (at a scale of 1 to 2, each pixel of a
// picture on 2 x 2 device pixels). A window made anew has its output's scale. It is made anew only as
// the form comes to another ratio, so that a window whose ratio stayed other than its screen's is not
// made again and again. Qt 6.8 follows the output's scale itself.
void TForm::renewWindowForOutputScale()
{
    const QWindow* window = windowHandle();
    const QScreen* shownOn = screen();
    if (!isVisible() || window == nullptr || shownOn == nullptr ||
        devicePixelRatioF() == layout_.screen.ratio ||
        window->devicePixelRatio() == shownOn->devicePixelRatio()) {
        return;
    }
    destroy();
    create();
}
#endif

platform::TextHeights TForm::textHeights() const
{
    return platform::textHeightsOf(platform::toQFont(font_));
}

int TForm::textHeight(const platform::Layout& layout) const
{
    return platform::textHeightOf(layout, textHeights());
}

void TForm::apply(platform::Layout layout)
{
    if (!layout.warning.isEmpty()) {
        std::fprintf(stderr, "warning: %s\n", qUtf8Printable(layout.warning));
    }
    const QPoint scrolled = scrolledBeforeChange_;
    const platform::Layout before = std::exchange(layout_, std::move(layout));
    placeComponents();
    applyFontAndColors();
    updateScrollRange();
    limitToDevicePixels();
    outerSize_ = layout_.outer.size();
    if (!isVisible()) {
        // Only what the description gave: a window not moved is placed by the window manager.
        if (testAttribute(Qt::WA_Moved)) {
            move(layout_.outer.topLeft());
        }
        requestOuterSize();
        return;
    }
    // Moved to another screen: the size a form made there has, unless the window manager chose one.
    // What was in view stays in view rather than the focused control: what was at the view's top-left
    // corner, whose place grows as the text height in logical pixels.
    keepFocusInView_ = false;
    if (!sizeImposed_ && windowState() == Qt::WindowNoState) {
        requestOuterSize();
        resizedOn_ = {screen(), inDevicePixels(QRect(geometry().topLeft(), asked_), screen())};
    }
    // In logical pixels.
    const double growth =
        (textHeight(layout_) / layout_.screen.ratio) / (textHeight(before) / before.screen.ratio);
    const QPoint position(static_cast<int>(std::lround(scrolled.x() * growth)),
                          static_cast<int>(std::lround(scrolled.y() * growth)));
    scrollOnceLaidOut([this, position] {
        horizontalScrollBar()->setValue(position.x());
        verticalScrollBar()->setValue(position.y());
    });
}

// Qt tells the window system the largest size in device pixels, its own "no limit" times the ratio:
// past a ratio of 128 that overflows, and a window limited to 0 x 0 is never mapped. There the limit
// is Qt's in device pixels instead; a window of any other ratio keeps Qt's.
void TForm::limitToDevicePixels()
{
    const double ratio = layout_.screen.ratio;
    const bool overflows = QWIDGETSIZE_MAX * ratio > std::numeric_limits<int>::max();
    const int largest = overflows ? static_cast<int>(QWIDGETSIZE_MAX / ratio) : QWIDGETSIZE_MAX;
    setMaximumSize(largest, largest);
}

// Qt puts a window on the screen that holds its centre, after every resize too: one resized for the
// layout of a screen it straddles may have its centre on the other screen then, whose layout would
// move it back again, for ever. A screen change that comes of the form's own resize alone, at the place
// it was resized at, is not one: the window stays on the screen it was laid out for.
void TForm::followScreenChange()
{
    if (movedByOwnResize()) {
        keepScreen();
    } else {
        followScreen();
    }
}

bool TForm::movedByOwnResize() const
{
    if (resizedOn_.screen == nullptr || screen() == nullptr || screen() == resizedOn_.screen) {
        return false;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    const QScreen* measuredOn = screen(); // the whole geometry is in the new screen's logical pixels by now
#else
    const QScreen* measuredOn = resizedOn_.screen; // and still in the old one's
#endif
    const QRect now = inDevicePixels(geometry(), measuredOn);
    const QRect asked = resizedOn_.geometry;
    // Each logical pixel rounded is up to a ratio's worth of device pixels.
    const int slack = static_cast<int>(std::ceil(std::max(measuredOn->devicePixelRatio(), 1.0)));
    const auto near = [slack](int a, int b) { return std::abs(a - b) <= slack; };
    return near(now.x(), asked.x()) && near(now.y(), asked.y()) && near(now.width(), asked.width()) &&
           near(now.height(), asked.height());
}

// At once, while Qt is still telling of the change: it then gives the window its size in the logical
// pixels of the screen it is back on.
void TForm::keepScreen()
{
    if (QWindow* window = windowHandle()) {
        window->setScreen(resizedOn_.screen);
    }
}

void TForm::placeComponents()
{
    for (std::size_t i = 0; i < laidOut_.size(); ++i) {
        QWidget* component = laidOut_[i];
        if (component == nullptr) {
            continue;
        }
        if (auto* follower = dynamic_cast<platform::DeviceRatioFollower*>(component)) {
            follower->followDeviceRatio(layout_.screen.ratio);
        }
        component->setGeometry(layout_.components[i]);
    }
}

// Once the scroll area has taken the range the layout gave it and laid out its bars for it.
void TForm::scrollOnceLaidOut(std::function<void()> scroll)
{
    QMetaObject::invokeMethod(this, std::move(scroll), Qt::QueuedConnection);
}

// Laid out again once the window system has told all it has to tell of the change, the window's new
// size in Qt's logical pixels among it, which would otherwise come after the new layout's.
void TForm::followScreen()
{
    watchScreen();
    if (layout_.screen.resolution == 0 || layoutPending_) {
        return;
    }
    layoutPending_ = true;
    // What a shown window would draw before then is the old layout at the new ratio: no frame for it.
    if (const QWindow* window = windowHandle(); window != nullptr && window->isExposed()) {
        setUpdatesEnabled(false);
    }
    // Qt gives the window its size in the new screen's logical pixels before the form is laid out again:
    // larger on a screen of a lower scale, where the old range shrinks and the position with it.
    scrolledBeforeChange_ = QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QMetaObject::invokeMethod(this, &TForm::layOut, Qt::QueuedConnection);
}

// A screen's scale may change while the window is on it (a Wayland output's): Qt then gives the screen
// a new geometry in logical pixels and states its resolution again, but Qt 6.4 tells the window
// nothing. (Qt 6.8 tells it of its new ratio, see event(), which is enough for an output's scale.)
void TForm::watchScreen()
{
    for (const QMetaObject::Connection& watch : screenWatch_) {
        disconnect(watch);
    }
    watchedScreen_ = screen();
    if (QScreen* shownOn = watchedScreen_) {
        screenWatch_[0] = connect(shownOn, &QScreen::geometryChanged, this, &TForm::followScreen);
        screenWatch_[1] = connect(shownOn, &QScreen::logicalDotsPerInchChanged, this, &TForm::followScreen);
    }
}

void TForm::applyFontAndColors()
{
    QFont font = platform::toQFont(font_);
    font.setPixelSize(layout_.fontPixelSize);
    setFont(font);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, platform::toQColor(color_, colors));
    // A push button's caption keeps the desktop's button text colour, drawn on its button face.
    colors.setColor(QPalette::WindowText, platform::toQColor(font_.Color, colors));
    setPalette(colors);
}

std::vector<QWidget*> TForm::tabStops() const
{
    std::vector<QWidget*> stops;
    for (QWidget* component : components()) {
        if ((component->focusPolicy() & Qt::TabFocus) != 0) {
            stops.push_back(component);
        }
    }
    std::ranges::stable_sort(
        stops, {}, [](const QWidget* widget) { return platform::ControlProperties::tabOrderOf(*widget); });
    return stops;
}

void TForm::updateScrollRange()
{
    QSize range(0, 0);
    for (const QWidget* component : components()) {
        if (!component->isHidden()) {
            const QRect r = component->geometry();
            range = range.expandedTo({r.x() + r.width(), r.y() + r.height()});
        }
    }
    client_->setMinimumSize(range);
}

// The frame's width and height together, as far as Qt knows it: none until the window manager has put
// it around the window. Asked of the window itself: on a screen of another factor the frame is other
// logical pixels, and the widget's own record of it (its frame geometry) follows only once the window
// system next reports a move or a resize, which Qt's offscreen platform does not do after a screen change.
QSize TForm::frameExtent() const
{
    const QWindow* window = windowHandle();
    const QMargins frame = window != nullptr ? window->frameMargins() : QMargins();
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

// Asks for the outer size less the frame. The client area keeps at least a pixel each way, or the
// window is never mapped.
void TForm::requestOuterSize()
{
    const QSize asked = (outerSize_ - frameExtent()).expandedTo({1, 1});
    if (asked != asked_) {
        askedBefore_ = std::exchange(asked_, asked);
    }
    resize(asked_);
}

// Once the window is framed, the client shrinks so that the whole window has its outer size, unless
// the window manager has given the window a size of its own choosing (a tile, a maximised window), which
// it keeps: a compositor that draws no frame may do so too. Without a frame the two sizes are one.
void TForm::fitOuterSizeToFrame()
{
    if (outerSizeFitted_ || !isVisible()) {
        return;
    }
    // A compositor may send again the size the form asked for before its last layout, as sway does when
    // the window it has moved to another output is focused there: not a size of its choosing.
    if (nearly(size(), askedBefore_) && !nearly(size(), asked_) && windowState() == Qt::WindowNoState) {
        requestOuterSize();
        return;
    }
    sizeImposed_ = !nearly(size(), asked_) || windowState() != Qt::WindowNoState;
    const bool framed = !frameExtent().isNull();
    outerSizeFitted_ = sizeImposed_ || framed;
    if (sizeImposed_ || !framed) {
        return;
    }
    framedSize_ = size();
    requestOuterSize();
}

void TForm::focusFirstControl()
{
    for (QWidget* control : tabStops()) {
        if (control->isEnabled() && control->isVisibleTo(this)) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            keepFocusInView_ = true;
            scrollOnceLaidOut([this, control = QPointer<QWidget>(control)] {
                if (control != nullptr) {
                    ensureWidgetVisible(control, 0, 0);
                }
            });
            return;
        }
    }
}
