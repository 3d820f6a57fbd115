#pragma once

#include "platform/bounded.h"
#include "platform/colors.h"
#include "platform/font.h"
#include "platform/layout.h"

#include <QList>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSize>
#include <functional>
#include <vector>

// A form: an ordinary top-level window whose components sit on a client area that scrolls by itself.
// The scroll range is the largest right and bottom edge of the visible components, with no margin.
//
// Forms are filled from their descriptions (see the loader), whose places and sizes are pixels at the
// description's PixelsPerInch. Left and Top, which every control has, place the window's frame; Width
// and Height are its outer size, frame and caption bar included; a side the description does not name
// keeps that of a window Qt has just made. A window larger than its screen's available area, or partly
// off it, is sized and placed within it, and its client area scrolls. The form is laid out for the screen it
// is on, and again whenever it comes onto a screen of another resolution.
class TForm : public QScrollArea
{
    Q_OBJECT
    Q_PROPERTY(platform::Extent Width READ outerWidth WRITE setOuterWidth)
    Q_PROPERTY(platform::Extent Height READ outerHeight WRITE setOuterHeight)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(TColor Color MEMBER color_ READ Color)
    Q_PROPERTY(TFont* Font MEMBER Font CONSTANT)
    Q_PROPERTY(platform::Resolution PixelsPerInch MEMBER pixelsPerInch_ READ PixelsPerInch)
    Q_PROPERTY(platform::LineHeight TextHeight MEMBER textHeight_ READ TextHeight)

public:
    explicit TForm(QWidget* parent = nullptr);

    // The components, in the order they were created.
    QWidget* client() const noexcept { return client_; }
    QList<QWidget*> components() const;

    int outerWidth() const { return outerSize_.width(); }
    int outerHeight() const { return outerSize_.height(); }
    void setOuterWidth(platform::Extent width) { setOuterSize({width, outerHeight()}); }
    void setOuterHeight(platform::Extent height) { setOuterSize({outerWidth(), height}); }
    QString Caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    TColor Color() const noexcept { return color_; }
    TFont* const Font{&font_};
    int PixelsPerInch() const noexcept { return pixelsPerInch_; }
    int TextHeight() const noexcept { return textHeight_; }
    // The layout for the screen the form is on, once the description has been read. The description's
    // own values (Font, PixelsPerInch, TextHeight) stay as it gave them.
    const platform::Layout& layout() const noexcept { return layout_; }

    // Called once the description has been read: keeps what it gave, lays the form out for its screen,
    // orders its controls for the keyboard.
    void loaded();

signals:
    void closed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setOuterSize(QSize size);
    void layOut();
#if QT_VERSION < QT_VERSION_CHECK(6, 6, 0)
    void renewWindowForOutputScale();
#endif
    void apply(platform::Layout layout);
    platform::TextHeights textHeights() const;
    int textHeight(const platform::Layout& layout) const;
    void limitToDevicePixels();
    void placeComponents();
    void followScreenChange();
    bool movedByOwnResize() const;
    void keepScreen();
    void scrollOnceLaidOut(std::function<void()> scroll);
    void followScreen();
    void watchScreen();
    void applyFontAndColors();
    std::vector<QWidget*> tabStops() const;
    void updateScrollRange();
    QSize frameExtent() const;
    void fitOuterSizeToFrame();
    void requestOuterSize();
    void keepFocusInView();
    void focusFirstControl();

    QWidget* client_;
    QSize outerSize_;
    TColor color_ = clBtnFace;
    TFont font_;
    int pixelsPerInch_ = 96;
    int textHeight_ = 13; // that of the default font; the layout measures the font itself
    platform::DescribedLayout described_{};
    std::vector<QPointer<QWidget>> laidOut_; // the components described_ places, in its order
    platform::Layout layout_;
    QPointer<QScreen> watchedScreen_; // the screen the form last followed
    QMetaObject::Connection screenWatch_[2];
    QSize asked_;                 // the last client size asked for
    QSize askedBefore_;           // the one asked for before it
    QPoint scrolledBeforeChange_; // the view's scroll position as Qt told of the screen change
    QSize framedSize_;            // the client size the window manager framed the window at
    // The screen and place the window was last resized on for a new layout: a screen change that comes
    // of that resize alone is not one to follow.
    struct
    {
        QPointer<QScreen> screen;
        QRect geometry; // in device pixels
    } resizedOn_;
    bool layoutPending_ = false;
    bool outerSizeFitted_ = false;
    bool sizeImposed_ = false; // the window manager chose the window's size
    bool focusChosen_ = false;
    bool keepFocusInView_ = false; // as the window opened, until it is laid out for another screen
};
