#pragma once

#include "data/connection.h"
#include "print/page_canvas.h"
#include "ui/messages.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace ui {

class PopupMenu;

// A printout asks the user for a printer (the print dialog, with the print
// system's default page format and no parent window) and draws on a canvas on
// it; a cancel prints nothing. The job's title names it: the print queue shows
// it and "Print to File" suggests it as the file name (see print::jobName and
// jobFileName). Tests replace the dialog: the hook is given the title and
// returns the canvas to draw on (a recording canvas, a PDF) or null for a
// cancel.
using PrintDialogHook = std::function<std::unique_ptr<print::PageCanvas>(const QString& title)>;
void setPrintDialogHook(PrintDialogHook hook); // empty: the real dialog

// Names the job of `printer` before the dialog opens: its document name, and
// the file "Print to File" offers (in the folder the dialog would offer),
// without making printing to a file the dialog's first choice.
void namePrintJob(QPrinter& printer, const QString& title);

// A printout under way: its page, and the shared database connected for it
// until closeDatabase() or the end of the job, whichever comes first.
class PrintJob {
public:
    PrintJob() = default;
    PrintJob(std::unique_ptr<print::PageCanvas> page, std::unique_ptr<data::Connection> connection);
    PrintJob(PrintJob&&) = default;
    PrintJob& operator=(PrintJob&&) = default;
    ~PrintJob();

    explicit operator bool() const { return m_page != nullptr; }
    print::PageCanvas& operator*() const { return *m_page; }
    print::PageCanvas* operator->() const { return m_page.get(); }
    print::PageCanvas* page() const { return m_page.get(); }
    // Closes the database once everything has been read, before drawing.
    void closeDatabase();

private:
    std::unique_ptr<print::PageCanvas> m_page;
    std::unique_ptr<data::Connection> m_connection; // goes before the page
};

// The start of every printout: the print dialog for a job named `title` (the
// printout's title, as printoutTitle makes it; a game's printout adds the
// game's date by gameJobTitle), then the connection of the shared database.
// An empty job when the printout is over: the user cancelled (nothing else
// happens) or the connection failed (`connectFailure`, the printout's own
// text, has been shown; nothing is drawn). Nothing is painted until the
// printout draws, so a page given up unused prints no sheet.
PrintJob StartPrintPage(const QString& title, const QString& connectFailure);

// The rest of a started job: `read()` with the database connected gives the
// printout (an optional, nullopt when the database failed); the database is
// closed, then a failed read is told with `readFailed` and draws nothing, and
// a printout is drawn with `draw(page, printout)`.
template <class Read, class Draw>
void printRead(PrintJob& job, Read read, Draw draw, const QString& readFailed)
{
    const auto printout = read();
    job.closeDatabase();
    if (!printout) {
        MsgBox(readFailed);
        return;
    }
    draw(*job, *printout);
}

// The job title of a one-game printout titled `title` for the game chosen in
// the game-date popup `gamePopup` (print::gameJobTitle): the title and the
// game's date, with its time when another game of the popup falls on that
// day; the title alone when the chosen text names no date.
QString gameJobTitle(const QString& title, const PopupMenu& gamePopup);

// The connect-failure texts of the printouts: the season schedule and results
// say the first, the lineup and statistics printouts the second.
inline QString baseballFileFailure() { return QStringLiteral("Could not connect to Baseball file"); }
inline QString korvathFileFailure() { return QStringLiteral("Could not connect to KorvathData file"); }

} // namespace ui
