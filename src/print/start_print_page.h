#pragma once

#include "print/page_canvas.h"

#include <functional>
#include <memory>

namespace print {

// Asks the user for a printer (the print dialog, with the print system's
// default page format and no parent window) and returns a canvas on it, or
// null when the user cancelled. Tests replace the dialog: the hook returns
// the canvas to draw on (a recording canvas, a PDF) or null for a cancel.
using PrintDialogHook = std::function<std::unique_ptr<PageCanvas>()>;
void setPrintDialogHook(PrintDialogHook hook);   // empty: the real dialog
std::unique_ptr<PageCanvas> OpenPrinterDialog();

// The start of every printout: the print dialog, then the connection of the
// shared database. Returns null when the printout is over: the user cancelled
// (nothing else happens) or the connection failed (`connectFailure`, the
// printout's own text, has been shown; nothing is drawn). Otherwise the database is connected and the
// printout closes it when it is done. Nothing is painted until the printout
// draws, so a page given up unused prints no sheet.
std::unique_ptr<PageCanvas> StartPrintPage(const QString& connectFailure);

// The connect-failure texts of the printouts: the season schedule and results
// say the first, the lineup and statistics printouts the second.
inline QString baseballFileFailure() { return QStringLiteral("Could not connect to Baseball file"); }
inline QString korvathFileFailure() { return QStringLiteral("Could not connect to KorvathData file"); }

} // namespace print
