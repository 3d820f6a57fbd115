#include "platform/form.h"

#include "platform/control_properties.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// value * numerator / denominator, rounded half away from zero.
int mulDiv(int value, int numerator, int denominator)
{
    const long long product = 2LL * value * numerator;
    const long long rounding = (product < 0) == (denominator < 0) ? denominator : -denominator;
    return static_cast<int>((product + rounding) / (2LL * denominator));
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
    scaleToScreen();
    applyFontAndColors();
    const std::vector<QWidget*> stops = tabStops();
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
    updateScrollRange();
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
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        fitOuterSizeToFrame();
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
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
    resize(size);
}

// The layout is made in device pixels, at the resolution Qt itself arrives at for the form's screen
// however the desktop stated its scale: the font by that resolution over the one the form was made at,
// positions and sizes by the text height that font gives over the form's. The widgets are then placed
// in Qt's logical pixels, each edge at the nearest one; picture controls with AutoSize keep their size.
void TForm::scaleToScreen()
{
    ratio_ = devicePixelRatioF();
    int textHeight = textHeight_;
    if (const double resolution = logicalDpiY() * ratio_; resolution != pixelsPerInch_) {
        font_.Height = static_cast<int>(
            std::clamp(std::round(font_.Height * resolution / pixelsPerInch_), double{platform::FontHeight::kMin},
                       double{platform::FontHeight::kMax}));
        pixelsPerInch_ = static_cast<int>(std::round(
            std::clamp(resolution, double{platform::Resolution::kMin}, double{platform::Resolution::kMax})));
        textHeight = QFontMetrics(platform::toQFont(font_)).height();
    }
    const auto scaled = [&](int value) {
        return std::clamp(mulDiv(value, textHeight, textHeight_), platform::Coordinate::kMin,
                          platform::Coordinate::kMax);
    };
    for (QWidget* component : components()) {
        const QRect r = component->geometry();
        component->setGeometry(logical(QRect(scaled(r.x()), scaled(r.y()), scaled(r.width()), scaled(r.height()))));
    }
    textHeight_ = textHeight;
    // Only what the description gave: a window not moved is placed by the window manager.
    const QRect outer = logical(QRect(pos(), outerSize_));
    if (testAttribute(Qt::WA_Moved)) {
        move(outer.topLeft());
    }
    setOuterSize(outer.size());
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
    std::ranges::stable_sort(stops, {}, [](const QWidget* widget) {
        return platform::ControlProperties::tabOrderOf(*widget);
    });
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

// The frame is known only once the window manager has put it around the window: then the client
// shrinks so that the whole window keeps its outer size. Without a frame the two sizes are one.
void TForm::fitOuterSizeToFrame()
{
    if (outerSizeFitted_ || !isVisible() || windowState() != Qt::WindowNoState) {
        return;
    }
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull()) {
        return;
    }
    outerSizeFitted_ = true;
    resize(outerSize_ - frame);
    if (activated_ && focusWidget() != nullptr) {
        ensureWidgetVisible(focusWidget(), 0, 0);
    }
}

void TForm::focusFirstControl()
{
    for (QWidget* control : tabStops()) {
        if (control->isEnabled() && control->isVisibleTo(this)) {
            control->setFocus(Qt::ActiveWindowFocusReason);
            ensureWidgetVisible(control, 0, 0);
            return;
        }
    }
}
