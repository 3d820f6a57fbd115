#pragma once

// Answers the message boxes an exception brings up while it lives: each is recorded and closed.

#include "tests/support/qt_printing.h"

#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <vector>

namespace platform::testing {

struct SeenMessageBox
{
    QString text;
    Qt::TextFormat textFormat;
    QString title;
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
                seen.push_back({box->text(), box->textFormat(), box->windowTitle(), box->icon(),
                                box->buttons().size(), box->standardButtons(), box->width()});
                box->done(0);
            }
            watch();
        });
    }

    QObject lifetime_;
};

} // namespace platform::testing
