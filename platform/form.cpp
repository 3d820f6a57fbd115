#include "platform/form.h"

#include "platform/control_properties.h"
#include "platform/image.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// What a screen can mean; one outside (an Xft.dpi of 10 or of 100000) is laid out at the nearest.
constexpr double kMinScreenResolution = 24;
constexpr double kMaxScreenResolution = 1920;

// value * numerator / denominator, rounded half away from zero.
int mulDiv(int value, int numerator, int denominator)
{
    const long long product = 2LL * value * numerator;
    const long long rounding = (product < 0) == (denominator < 0) ? denominator : -denominator;
    return static_cast<int>((product + rounding) / (2LL * denominator));
}

// Qt's round trip through device pixels may move an edge by a logical pixel at a fractional ratio.
bool nearly(QSize size, QSize other)
{
    const QSize change = size - other;
    return std::abs(change.width()) <= 1 && std::abs(change.height()) <= 1;
}

} // namespace

TForm::TForm(QWidget* parent) : QScrollArea(parent), client_(new QWidget), outerSize_(size())
{
    // The description places everything from the left, in every language.
    setLayoutDirection(Qt::LeftToRight);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(client_);
}

QList<QWidget*> TForm::components() const
{
    return client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

void TForm::loaded()
{
    described_ = {font_.Height, pixelsPerInch_, textHeight_, QRect(pos(), outerSize_), {}};
    for (QWidget* component : components()) {
        described_.components.emplace_back(component, component->geometry());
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
    case QEvent::WindowActivate:
        // Before Qt's own handling, which would otherwise pick the focus and scroll with a margin.
        if (!activated_) {
            activated_ = true;
            focusFirstControl();
        }
        break;
    case QEvent::Show:
        followScreen();
        fitOuterSizeToFrame();
        break;
    case QEvent::Move:
    case QEvent::Resize:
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
        followScreen();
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

// The layout is made in device pixels, at the resolution Qt itself arrives at for the form's screen
// however the desktop stated its scale: the font by that resolution over the description's, positions
// and sizes (the form's own too) by the text height that font gives over the description's. The
// widgets are then placed in Qt's logical pixels, each edge at the nearest one; picture controls with
// AutoSize keep their size. Each layout starts from what the description gave, so that one for another
// screen is the layout the form would have had there from the start.
void TForm::layOut()
{
    layoutPending_ = false;
    const double resolution = logicalDpiY() * devicePixelRatioF();
    if (resolution == resolution_ && devicePixelRatioF() == ratio_) {
        return;
    }
    const double laidOutRatio = ratio_;
    const int laidOutTextHeight = textHeight_;
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    resolution_ = resolution;
    ratio_ = devicePixelRatioF();
    const double usable = std::clamp(resolution, kMinScreenResolution, kMaxScreenResolution);
    if (usable != resolution) {
        std::fprintf(stderr,
                     "warning: the screen's resolution of %g pixels per inch is outside %g to %g: the form "
                     "is laid out at %g\n",
                     resolution, kMinScreenResolution, kMaxScreenResolution, usable);
    }
    const Described& d = described_;
    font_.Height = d.fontHeight;
    pixelsPerInch_ = d.pixelsPerInch;
    textHeight_ = d.textHeight;
    if (usable != d.pixelsPerInch) {
        font_.Height = static_cast<int>(std::clamp(std::round(d.fontHeight * usable / d.pixelsPerInch),
                                                   double{platform::FontHeight::kMin},
                                                   double{platform::FontHeight::kMax}));
        pixelsPerInch_ = static_cast<int>(std::round(usable));
        textHeight_ = QFontMetrics(platform::toQFont(font_)).height();
    }
    const auto scaled = [&](const QRect& r) {
        const auto scale = [&](int value) {
            return std::clamp(mulDiv(value, textHeight_, d.textHeight), platform::Coordinate::kMin,
                              platform::Coordinate::kMax);
        };
        return logical(QRect(scale(r.x()), scale(r.y()), scale(r.width()), scale(r.height())));
    };
    for (const auto& [component, r] : d.components) {
        if (component.isNull()) {
            continue;
        }
        // A picture control holds its size in device pixels, which are other logical ones now.
        if (auto* image = qobject_cast<TImage*>(component.data())) {
            image->setAutoSize(image->AutoSize());
        }
        component->setGeometry(scaled(r));
    }
    applyFontAndColors();
    updateScrollRange();
    const QRect outer = scaled(d.outer);
    outerSize_ = outer.size();
    if (!isVisible()) {
        // Only what the description gave: a window not moved is placed by the window manager.
        if (testAttribute(Qt::WA_Moved)) {
            move(outer.topLeft());
        }
        requestOuterSize();
        return;
    }
    // Moved to another screen: the size a form made there has, unless the window manager chose one.
    // What was in view stays in view rather than the focused control.
    keepFocusInView_ = false;
    if (!sizeImposed_ && windowState() == Qt::WindowNoState) {
        requestOuterSize();
    }
    // What was at the view's top-left corner stays there, once the scroll area has taken the new range.
    const double growth = laidOutRatio * textHeight_ / (laidOutTextHeight * ratio_);
    const QPoint scrollTo(static_cast<int>(std::lround(scrolled.x() * growth)),
                          static_cast<int>(std::lround(scrolled.y() * growth)));
    QMetaObject::invokeMethod(
        this,
        [this, scrollTo] {
            horizontalScrollBar()->setValue(scrollTo.x());
            verticalScrollBar()->setValue(scrollTo.y());
        },
        Qt::QueuedConnection);
}

// Laid out again once the window system has told all it has to tell of the change, the window's new
// size in Qt's logical pixels among it, which would otherwise come after the new layout's.
void TForm::followScreen()
{
    watchScreen();
    if (resolution_ == 0 || layoutPending_) {
        return;
    }
    layoutPending_ = true;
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
    if (QScreen* shownOn = screen()) {
        screenWatch_[0] = connect(shownOn, &QScreen::geometryChanged, this, &TForm::followScreen);
        screenWatch_[1] = connect(shownOn, &QScreen::logicalDotsPerInchChanged, this, &TForm::followScreen);
    }
}

QRect TForm::logical(const QRect& device) const
{
    const auto edge = [this](int value) { return static_cast<int>(std::lround(value / ratio_)); };
    const int left = edge(device.x());
    const int top = edge(device.y());
    return {left, top, edge(device.x() + device.width()) - left, edge(device.y() + device.height()) - top};
}

void TForm::applyFontAndColors()
{
    // Qt's font engines take whole logical pixel sizes: the one nearest the height in device pixels.
    QFont font = platform::toQFont(font_);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(-font_.Height / ratio_))));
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
    asked_ = (outerSize_ - frameExtent()).expandedTo({1, 1});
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
            ensureWidgetVisible(control, 0, 0);
            keepFocusInView_ = true;
            return;
        }
    }
}
