#include "ui/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {

namespace {
MessageHook& messageHook()
{
    static MessageHook hook;
    return hook;
}
BeepHook& beepHook()
{
    static BeepHook hook;
    return hook;
}
} // namespace

void MsgBox(const QString& text)
{
    if (messageHook()) {
        messageHook()(text);
        return;
    }
    // The title bar names the program: left empty, the window system would
    // show the program file's name instead.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Team Manager"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText); // a message may quote a typed name
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void Beep()
{
    if (beepHook()) {
        beepHook()();
        return;
    }
    QApplication::beep();
}

void setMessageHook(MessageHook hook) { messageHook() = std::move(hook); }

void setBeepHook(BeepHook hook) { beepHook() = std::move(hook); }

} // namespace ui
