#include "platform/application.h"

#include "platform/accessibility.h"
#include "platform/error_box.h"
#include "platform/image.h"
#include "platform/loader.h"
#include "platform/platform_start.h"
#include "platform/scale_factors.h"
#include "platform/start_limits.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <utility>

TApplication* Application = nullptr;

namespace {

const QString kIconResource = QStringLiteral(":/application/icon.png");

char kNoProgramName[] = "";

// Qt paints a window's widgets while one of these is delivered.
bool paints(QEvent::Type type)
{
    return type == QEvent::Paint || type == QEvent::UpdateRequest || type == QEvent::UpdateLater ||
           type == QEvent::Expose;
}

// The safety net under our own dispatch points: an exception that still reaches Qt's event delivery
// is reported there, and the loop goes on. One thrown while Qt paints is reported once the paint is
// over: the error box's event loop would paint again from within the paint, which Qt does not survive.
class GuardedQApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        const Painting painting(paintsUnderWay_, paints(event->type()));
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            if (paintsUnderWay_ > 0) {
                Application->HandleExceptionLater();
            } else {
                Application->HandleException();
            }
            return false;
        }
    }

private:
    // Counts a paint under way while it lives.
    class Painting
    {
    public:
        Painting(int& underWay, bool paints) : underWay_(underWay), paints_(paints) { underWay_ += paints_; }
        ~Painting() { underWay_ -= paints_; }
        Painting(const Painting&) = delete;
        Painting& operator=(const Painting&) = delete;

    private:
        int& underWay_;
        int paints_;
    };

    int paintsUnderWay_ = 0;
};

// Qt's own texts, as the error box's button, in the user's language, from the translations installed
// with Qt; Qt then lays its dialogs out in that language's direction. Where none is installed for the
// language, Qt's English stays.
void installQtTranslations(QApplication& qt)
{
    auto* translator = new QTranslator(&qt);
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

QString runningProgramFile()
{
    return platform::programFile(QCoreApplication::arguments().value(0),
                                 QCoreApplication::applicationFilePath());
}

} // namespace

TApplication::TApplication()
    : title_(platform::titleForProgramFile(runningProgramFile())),
      errorReporter_([this](const QString& message) {
          platform::showErrorBox(title_, message, QApplication::activeWindow());
      })
{
}

TApplication::~TApplication()
{
    for (const QPointer<TForm>& form : forms_) {
        delete form.data();
    }
}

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
    TForm* created = nullptr;
    try {
        std::unique_ptr<TForm> form = make();
        platform::loadFormDescription(*form, *this);
        std::erase_if(forms_, [](const QPointer<TForm>& held) { return held.isNull(); });
        forms_.emplace_back(form.get());
        created = form.release();
    } catch (...) {
        createFormFailed_ = true;
        HandleException();
        return nullptr;
    }
    if (mainForm_.isNull()) {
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

void TApplication::announceDrawing()
{
    // Looked up in Qt's widget tree each time, so that no list of pictures needs keeping.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QList<TImage*> images = window->findChildren<TImage*>();
        if (auto* image = qobject_cast<TImage*>(window)) {
            images.append(image);
        }
        for (TImage* image : images) {
            image->Picture->Bitmap->announceChange();
        }
    }
}

void TApplication::ShowException(const std::exception& exception)
{
    errorReporter_(platform::withFullStop(QString::fromUtf8(exception.what())));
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

void TApplication::HandleExceptionLater() noexcept
{
    try {
        heldExceptions_.push_back(std::current_exception());
        if (!reportQueued_) {
            QMetaObject::invokeMethod(
                &reportContext_, [this] { reportHeldExceptions(); }, Qt::QueuedConnection);
            reportQueued_ = true;
        }
    } catch (...) {
        // Rather unreported than thrown out of a paint.
    }
}

void platform::handleExceptionLater() noexcept
{
    if (Application != nullptr) {
        Application->HandleExceptionLater();
    }
}

void TApplication::reportHeldExceptions()
{
    reportQueued_ = false;
    for (const std::exception_ptr& held : std::exchange(heldExceptions_, {})) {
        try {
            std::rethrow_exception(held);
        } catch (...) {
            HandleException();
        }
    }
}

TApplication::ErrorReporter TApplication::setErrorReporter(ErrorReporter reporter)
{
    return std::exchange(errorReporter_, std::move(reporter));
}

TApplication::Runtime::Runtime(int argc, char** argv) : qtArgv_{argc > 0 ? argv[0] : kNoProgramName, nullptr}
{
    platform::reserveLittleAddressSpace();
    platform::refuseTooSmallLimits();
    // Qt scales the windows to the desktop by itself, once started; it is kept only from factors that
    // no screen can mean.
    platform::refuseUnusableScaleFactors();
    {
        const platform::PlatformStart refusingWithoutPlatform;
        qt_ = std::make_unique<GuardedQApplication>(qtArgc_, qtArgv_);
    }
    platform::startPoolThread();
    // The main form ends the program when it closes, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    installQtTranslations(*qt_);
    // Desktops match a window to its menu entry and its software-centre entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(BLACKWHITE_APPLICATION_ID));
    platform::installAccessibility();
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
