#pragma once

// Answers the message boxes an exception brings up while it lives: each is recorded and closed.

#include "tests/support/qt_printing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <vector>

namespace platform::testing {

struct SeenMessageBox
{
    QString text;
    Qt::TextFormat textFormat;
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons standardButtons;
    QStringList buttonTexts;
    Qt::LayoutDirection layoutDirection;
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
                QStringList buttonTexts;
                for (const QAbstractButton* button : box->buttons()) {
                    buttonTexts.append(button->text());
                }
                seen.push_back({box->text(), box->textFormat(), box->windowTitle(), box->icon(),
                                box->standardButtons(), buttonTexts, box->layoutDirection(), box->width()});
                box->done(0);
            }
            watch();
        });
    }

    QObject lifetime_;
};

} // namespace platform::testing
