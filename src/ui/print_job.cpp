#include "ui/print_job.h"

#include "app/module1.h"
#include "data/connection.h"
#include "data/database.h"
#include "data/game_date.h"
#include "print/painter_canvas.h"
#include "print/printout_titles.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

namespace {

PrintDialogHook& dialogHook()
{
    static PrintDialogHook hook;
    return hook;
}

// The folder the print dialog offers for "Print to File": the current
// folder when it lies inside the home folder, otherwise the home folder.
QString printToFileFolder()
{
    const QString home = QDir::homePath();
    const QString current = QDir::currentPath();
    const bool insideHome = current == home || current.startsWith(home.endsWith(u'/') ? home : home + u'/');
    return insideHome ? current : home;
}

// The print dialog for a job named `title` (or the tests' hook): a canvas on
// the chosen printer, or null when the user cancelled.
std::unique_ptr<print::PageCanvas> OpenPrinterDialog(const QString& title)
{
    if (dialogHook())
        return dialogHook()(title);

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    namePrintJob(*printer, title);
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<print::PainterCanvas>(std::move(printer));
}

} // namespace

void setPrintDialogHook(PrintDialogHook hook) { dialogHook() = std::move(hook); }

void namePrintJob(QPrinter& printer, const QString& title)
{
    printer.setDocName(print::jobName(title));
    // A file name ending in ".pdf" turns the printer to PDF output, which the
    // dialog would take for the user's choice: turn it back to the printer.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(QDir(printToFileFolder()).filePath(print::jobFileName(title)));
    if (format == QPrinter::NativeFormat)
        printer.setOutputFormat(QPrinter::NativeFormat);
}

PrintJob::PrintJob(std::unique_ptr<print::PageCanvas> page, std::unique_ptr<data::Connection> connection)
    : m_page(std::move(page))
    , m_connection(std::move(connection))
{
}

PrintJob::~PrintJob() = default;

void PrintJob::closeDatabase() { m_connection.reset(); }

PrintJob StartPrintPage(const QString& title, const QString& connectFailure)
{
    std::unique_ptr<print::PageCanvas> page = OpenPrinterDialog(title);
    if (!page)
        return {};
    auto connection = std::make_unique<data::Connection>(Module1::db());
    if (!*connection) {
        MsgBox(connectFailure);
        return {};
    }
    return PrintJob(std::move(page), std::move(connection));
}

QString gameJobTitle(const QString& title, const PopupMenu& gamePopup)
{
    const std::optional<QDateTime> game = data::parseGameDateText(gamePopup.text());
    if (!game)
        return title;
    bool sharedDay = false;
    for (int i = 0; i < gamePopup.listCount() && !sharedDay; ++i) {
        if (i == gamePopup.listIndex())
            continue;
        const std::optional<QDateTime> other = data::parseGameDateText(gamePopup.list(i));
        sharedDay = other && other->date() == game->date() && other->time() != game->time();
    }
    return print::gameJobTitle(title, *game, sharedDay);
}

} // namespace ui
