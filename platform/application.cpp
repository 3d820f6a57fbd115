#include "platform/application.h"

#include "platform/loader.h"
#include "platform/scale_factors.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <xcb/xcb.h>

TApplication* Application = nullptr;

namespace {

const QString kIconResource = QStringLiteral(":/application/icon.png");

char kNoProgramName[] = "";

// The safety net under our own dispatch points: an exception that still reaches Qt's event delivery
// is reported there, and the loop goes on.
class GuardedQApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            Application->HandleException();
            return false;
        }
    }
};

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

QString runningProgramFile()
{
    return platform::programFile(QCoreApplication::arguments().value(0),
                                 QCoreApplication::applicationFilePath());
}

} // namespace

TApplication::TApplication() : title_(platform::titleForProgramFile(runningProgramFile())) {}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    // Read as the PNG it is, with Qt's detection of the format off: that would load Qt's image format
    // plugins (GIF, ICO, JPEG with its library) to ask each whether it reads the file. Programs without
    // the icon built in (the tests) find none and keep Qt's.
    QImageReader reader(kIconResource, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage icon = reader.read();
    if (!icon.isNull()) {
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }
}

TForm* TApplication::createForm(std::unique_ptr<TForm> (*make)())
{
    try {
        std::unique_ptr<TForm> form = make();
        platform::loadFormDescription(*form, *this);
        forms_.push_back(std::move(form));
    } catch (...) {
        createFormFailed_ = true;
        HandleException();
        return nullptr;
    }
    TForm* created = forms_.back().get();
    if (mainForm_ == nullptr) {
        mainForm_ = created;
    }
    return created;
}

int TApplication::Run()
{
    if (createFormFailed_) {
        return EXIT_FAILURE;
    }
    if (mainForm_ == nullptr) {
        return EXIT_SUCCESS;
    }
    const QMetaObject::Connection quitOnClose =
        QObject::connect(mainForm_, &TForm::closed, qApp, &QCoreApplication::quit);
    mainForm_->show();
    const int exitCode = QApplication::exec();
    QObject::disconnect(quitOnClose);
    return exitCode;
}

void TApplication::ShowException(const std::exception& exception)
{
    QMessageBox box(QMessageBox::Critical, title_,
                    platform::withFullStop(QString::fromUtf8(exception.what())), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // The box sizes itself on show to no less than its layout's minimum: a spacer across the bottom
    // holds that at the caption's width, within the screen.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const int width = std::min(captionWidth(title_), box.screen()->availableGeometry().width());
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    if (title_.isEmpty()) {
        showEmptyCaption(box);
    }
    box.exec();
}

void TApplication::HandleException() noexcept
{
    try {
        throw;
    } catch (const std::exception& exception) {
        ShowException(exception);
    } catch (...) {
        ShowException(std::runtime_error("An exception of unknown type occurred"));
    }
}

TApplication::Runtime::Runtime(int argc, char** argv) : qtArgv_{argc > 0 ? argv[0] : kNoProgramName, nullptr}
{
    // The form scales itself to the screen's resolution; Qt must not scale it again, neither by the
    // resolution nor by its own scale factors, which are restated as resolution.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    const double scaleFactor = platform::restateScaleFactorsAsResolution();
    qt_ = std::make_unique<GuardedQApplication>(qtArgc_, qtArgv_);
    if (scaleFactor != 1) {
        platform::keepUnscaledFontHinting();
    }
    // The main form ends the program when it closes, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    // Desktops match a window to its menu entry by a desktop file named after the program file.
    QGuiApplication::setDesktopFileName(QFileInfo(runningProgramFile()).fileName());
    application_ = std::make_unique<TApplication>();
    Application = application_.get();
}

TApplication::Runtime::~Runtime()
{
    Application = nullptr;
    application_.reset();
    qt_.reset();
}

namespace platform {

QString programFile(const QString& startedAs, const QString& found)
{
    return startedAs.isEmpty() ? found : startedAs;
}

QString titleForProgramFile(const QString& path)
{
    QString name = path.mid(path.lastIndexOf(u'/') + 1);
    if (const qsizetype stop = name.indexOf(u'.'); stop >= 0) {
        name.truncate(stop);
    }
    const qsizetype first = name.size() > 1 && name.front().isHighSurrogate() ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

QString withFullStop(const QString& message)
{
    return !message.isEmpty() && message.back() > u'.' ? message + u'.' : message;
}

} // namespace platform
