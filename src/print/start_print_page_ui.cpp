#include "print/start_print_page.h"

#include "app/module1.h"
#include "data/database.h"
#include "print/painter_canvas.h"
#include "ui/messages.h"

#include <QPrintDialog>
#include <QPrinter>

namespace print {

namespace {

PrintDialogHook& dialogHook()
{
    static PrintDialogHook hook;
    return hook;
}

} // namespace

void setPrintDialogHook(PrintDialogHook hook)
{
    dialogHook() = std::move(hook);
}

std::unique_ptr<PageCanvas> OpenPrinterDialog()
{
    if (dialogHook())
        return dialogHook()();

    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<PainterCanvas>(std::move(printer));
}

std::unique_ptr<PageCanvas> StartPrintPage(const QString& connectFailure)
{
    std::unique_ptr<PageCanvas> page = OpenPrinterDialog();
    if (!page)
        return nullptr;
    if (!Module1::db().connect()) {
        ui::MsgBox(connectFailure);
        return nullptr;
    }
    return page;
}

} // namespace print
