#pragma once

#include "ui/form_window.h"

#include <QMargins>
#include <QPointer>
#include <QRect>

class QEvent;
class QPainter;
class QTreeWidgetItem;

namespace ui {
class ListBox;
class PopupMenu;
} // namespace ui

namespace stats {

// The season summary, "Stats Window": a narrow tool window that lists, for
// each player of the current team, his season batting average or his innings
// played, as chosen in its popup. "Stats" fills the list; "Close" hides the
// window. Its whole state is what its controls show.
class StatsWindow : public ui::FormWindow {
    Q_OBJECT
public:
    explicit StatsWindow(QWidget* parent = nullptr);

    // Moves the window to where it opens for `anchor` (the main window) on
    // the anchor's screen, and keeps it above `anchor`: summaryPlacement,
    // beside the main window where there is room, otherwise over it; always
    // within the screen's area for windows, frame and title bar included;
    // at its designed size wherever that area allows it, otherwise only as
    // much smaller as the area forces, whatever size it had before.
    void placeBeside(QWidget* anchor);
    // The same on a screen whose area for windows is `available`; an empty
    // area leaves the window where it is. Placed before the window manager
    // has framed it, with another window's frame standing in for its own,
    // it is placed once more, with its own frame, when it first comes on
    // the screen (its first expose): the stand-in may be thinner than its
    // own (a maximized main window's, drawn without borders).
    void placeBeside(QWidget* anchor, const QRect& available);

    virtual void BOStatsPushButton_Action();
    virtual void closePushButton_Action();
    virtual bool StatsDrawerListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                                const QTreeWidgetItem& b, int column, int& order);
    virtual bool StatsDrawerListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell,
                                                        int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ui::ListBox* m_list = nullptr;
    ui::PopupMenu* m_report = nullptr;
    // The last placement whose frame was a stand-in, to be made again with
    // the window's own frame once it is on the screen; no anchor when the
    // window's own frame was known.
    QPointer<QWidget> m_placedFor;
    QRect m_placedOn;       // the screen's area for windows it was given
    QMargins m_placedFrame; // the stand-in frame it was placed with
};

// The one summary window, created hidden on first use. Asking for it never
// shows it.
StatsWindow* statsWindow();

// The View buttons: shows the summary window beside `anchor` when it is
// hidden, hides it when it is shown.
void toggleStatsWindow(QWidget* anchor);

} // namespace stats
