/*
 * Opens the print dialog, or calls the test hook when one is set, and pairs the chosen canvas with
 * a new connection to the shared database in a PrintJob. A cancel returns an empty PrintJob; a
 * failed connection shows the caller's message first and then does the same.
 */
#include "print/start_print_page.h"

#include "app/module1.h"
#include "data/connection.h"
#include "data/database.h"
#include "print/painter_canvas.h"
#include "ui/messages.h"

#include <QPrintDialog>
#include <QPrinter>

namespace print {

namespace {

PrintDialogHook& dialogHook()
{
    // A function-local static, so the hook is built on first use.
    static PrintDialogHook hook;
    return hook;
}

} // namespace

void setPrintDialogHook(PrintDialogHook hook) { dialogHook() = std::move(hook); }

std::unique_ptr<PageCanvas> OpenPrinterDialog()
{
    if (dialogHook())
        return dialogHook()();

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get());
    // On a cancel the printer is freed with its unique_ptr; on acceptance it moves into the
    // PainterCanvas.
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<PainterCanvas>(std::move(printer));
}

PrintJob::PrintJob(std::unique_ptr<PageCanvas> page, std::unique_ptr<data::Connection> connection)
    : m_page(std::move(page))
    , m_connection(std::move(connection))
{
}

PrintJob::~PrintJob() = default;

void PrintJob::closeDatabase() { m_connection.reset(); }

PrintJob StartPrintPage(const QString& connectFailure)
{
    std::unique_ptr<PageCanvas> page = OpenPrinterDialog();
    if (!page)
        return {};
    auto connection = std::make_unique<data::Connection>(Module1::db());
    // When the connection fails, the canvas is freed here with nothing drawn on it.
    if (!*connection) {
        ui::MsgBox(connectFailure);
        return {};
    }
    return PrintJob(std::move(page), std::move(connection));
}

} // namespace print
