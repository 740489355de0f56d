/*
 * Builds the window's File and Edit menus and sends the Edit items to whichever text widget has
 * the keyboard focus. runEditCommand and editCommandAvailable both look first for a focused
 * QLineEdit, directly or inside an editable QComboBox, then try QPlainTextEdit and QTextEdit.
 * Those two go through the runOnText template and a generic lambda. menuItem and setMenuHandler
 * find items by object name among the menu bar's children, so they only work after installMenuBar.
 */
#include "ui/menu_bar.h"

#include "app/about_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace ui {

namespace {

// A combo box counts only when it is editable; a non-editable QComboBox has no line edit, so the
// result is nullptr.
QLineEdit* focusedLineEdit()
{
    QWidget* w = QApplication::focusWidget();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return nullptr;
}

// QPlainTextEdit and QTextEdit offer these calls under the same names, so this one template serves
// both.
template <class TextWidget> void runOnText(TextWidget* e, EditCommand command)
{
    switch (command) {
    case EditCommand::Undo:
        e->undo();
        break;
    case EditCommand::Cut:
        e->cut();
        break;
    case EditCommand::Copy:
        e->copy();
        break;
    case EditCommand::Paste:
        e->paste();
        break;
    case EditCommand::Clear:
        // Clear removes only the selection, through the cursor copy, which works on the widget's
        // document; with nothing selected it removes nothing.
        if (!e->isReadOnly()) {
            QTextCursor cursor = e->textCursor();
            cursor.removeSelectedText();
        }
        break;
    }
}

bool clipboardHasText()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Paste counts as available only when the clipboard holds non-empty text; other clipboard data
    // alone leaves it off.
    return clipboard && !clipboard->text().isEmpty();
}

QAction* addItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& shortcut)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(shortcut);
    return a;
}

} // namespace

void runEditCommand(EditCommand command)
{
    // A focused line edit or editable combo box is handled here and returns. Otherwise the focused
    // widget is tried as a plain text edit, then as a rich text edit, and any other widget makes
    // the command do nothing.
    if (QLineEdit* e = focusedLineEdit()) {
        switch (command) {
        case EditCommand::Undo:
            e->undo();
            break;
        case EditCommand::Cut:
            e->cut();
            break;
        case EditCommand::Copy:
            e->copy();
            break;
        case EditCommand::Paste:
            e->paste();
            break;
        case EditCommand::Clear:
            // With no selection, del() would erase the character after the cursor, so Clear
            // requires selected text.
            if (e->hasSelectedText() && !e->isReadOnly())
                e->del();
            break;
        }
        return;
    }
    QWidget* w = QApplication::focusWidget();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        runOnText(e, command);
    else if (auto* e = qobject_cast<QTextEdit*>(w))
        runOnText(e, command);
}

bool editCommandAvailable(EditCommand command)
{
    // Uses the same lookup order as runEditCommand, so an item's enabled state matches the widget
    // a click would act on. Copy ignores read-only because copying leaves the field unchanged.
    if (QLineEdit* e = focusedLineEdit()) {
        const bool editable = !e->isReadOnly();
        switch (command) {
        case EditCommand::Undo:
            return editable && e->isUndoAvailable();
        case EditCommand::Cut:
        case EditCommand::Clear:
            return editable && e->hasSelectedText();
        case EditCommand::Copy:
            return e->hasSelectedText();
        case EditCommand::Paste:
            return editable && clipboardHasText();
        }
    }
    QWidget* w = QApplication::focusWidget();
    // One generic body serves both text widget types; Undo asks the widget's document whether an
    // undo step exists.
    const auto textAvailable = [command](auto* e) {
        const bool editable = !e->isReadOnly();
        const bool selected = e->textCursor().hasSelection();
        switch (command) {
        case EditCommand::Undo:
            return editable && e->document()->isUndoAvailable();
        case EditCommand::Cut:
        case EditCommand::Clear:
            return editable && selected;
        case EditCommand::Copy:
            return selected;
        case EditCommand::Paste:
            return editable && clipboardHasText();
        }
        return false;
    };
    if (auto* e = qobject_cast<QPlainTextEdit*>(w))
        return textAvailable(e);
    if (auto* e = qobject_cast<QTextEdit*>(w))
        return textAvailable(e);
    return false;
}

void installMenuBar(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MenuBar1"));

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->menuAction()->setObjectName(QStringLiteral("FileMenu"));
    QAction* quit = addItem(file, "FileQuit", QStringLiteral("Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    QObject::connect(quit, &QAction::triggered, qApp, [] { QApplication::quit(); });

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    edit->menuAction()->setObjectName(QStringLiteral("EditMenu"));
    const struct {
        const char* name;
        const char* text;
        QKeySequence shortcut;
        EditCommand command;
    } editItems[] = {
        {"EditUndo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), EditCommand::Undo},
        {"EditCut", "Cut", QKeySequence(Qt::CTRL | Qt::Key_X), EditCommand::Cut},
        {"EditCopy", "Copy", QKeySequence(Qt::CTRL | Qt::Key_C), EditCommand::Copy},
        {"EditPaste", "Paste", QKeySequence(Qt::CTRL | Qt::Key_V), EditCommand::Paste},
        {"EditClear", "Clear", QKeySequence(), EditCommand::Clear},
    };
    // Keeps each Edit action with its command so the show and hide handlers can walk them; both
    // lambdas capture the list by value.
    QList<std::pair<QAction*, EditCommand>> commands;
    for (const auto& item : editItems) {
        QAction* a = addItem(edit, item.name, QString::fromLatin1(item.text), item.shortcut);
        const EditCommand command = item.command;
        // The command is copied into the lambda, and the action is its context object, so the
        // connection ends when the action is destroyed.
        QObject::connect(a, &QAction::triggered, a, [command] { runEditCommand(command); });
        commands.append({a, command});
        // A separator follows Undo, setting it apart from the clipboard items.
        if (command == EditCommand::Undo)
            edit->addSeparator()->setObjectName(QStringLiteral("UntitledMenu0"));
    }
    // Automatic enabling: while the menu is open its items follow the focused
    // field; closed, all stay on so that their shortcuts reach the field.
    QObject::connect(edit, &QMenu::aboutToShow, edit, [commands] {
        for (const auto& [action, command] : commands)
            action->setEnabled(editCommandAvailable(command));
    });
    QObject::connect(edit, &QMenu::aboutToHide, edit, [commands] {
        for (const auto& [action, command] : commands)
            action->setEnabled(true);
    });

    // The About item is placed last in the Edit menu; AboutRole lets Qt move it into the
    // application menu on macOS.
    QAction* about = addItem(edit, "AppleAboutDiamondly", QStringLiteral("About Diamondly"), QKeySequence());
    about->setMenuRole(QAction::AboutRole);
    QObject::connect(about, &QAction::triggered, about, [] {
        app::AboutWindow* w = app::aboutWindow();
        w->show();
        w->raise();
        w->activateWindow();
    });
}

QAction* menuItem(QMainWindow* window, const QString& name)
{
    if (!window)
        return nullptr;
    // findChildren also searches inside the menus, where the items live, and the first match is
    // returned, so item names need to stay unique.
    for (QAction* a : window->menuBar()->findChildren<QAction*>(name))
        return a;
    return nullptr;
}

void setMenuHandler(QMainWindow* window, const QString& name, std::function<void()> handler)
{
    QAction* a = menuItem(window, name);
    if (!a)
        return;
    // Cuts every connection on triggered, including the built-in About lambda, so the new handler
    // is the only one; calling again replaces it. An unknown name is ignored.
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    // The handler is moved into the lambda, and the action is the context object, so the handler
    // lives as long as the connection.
    QObject::connect(a, &QAction::triggered, a, [handler = std::move(handler)] { handler(); });
}

} // namespace ui
