/*
 * Checks the main window's controls as built: each named control's page and kind, the count per
 * page, rectangles, font sizes and texts, start visibility and enabled state, the indexed control
 * arrays, the date popups, the drag settings of the attendance lists, which control takes a click
 * where two overlap, and how anchored controls move when the window grows. Small helpers turn a
 * widget into values that can be compared: its page number, a one-word kind, its rectangle in the
 * window's content coordinates, and its shown text. One hidden window from mainWindow() serves
 * most slots, which run in declaration order, so slots that change it put it back.
 * resizingFollowsAnchors builds and shows its own window instead.
 */
#include "support/test_env.h"
#include "ui/image_well.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

// Which page of the tab panel holds `w` (0: the window itself, -1: none).
int pageOf(const MainWindow& window, const QWidget* w)
{
    // Pages are numbered from 1 to kPageCount, and the first page that contains the widget wins. A
    // widget on no page counts as 0 only if it is inside the content widget and outside the tab
    // panel; anything else is -1.
    for (int k = 1; k <= MainWindow::kPageCount; ++k)
        if (window.page(k)->isAncestorOf(w))
            return k;
    return window.content()->isAncestorOf(w) && !window.tabPanel()->isAncestorOf(w) ? 0 : -1;
}

// The ui classes are checked before the plain Qt ones, so each control gets exactly one word. A
// class nothing matches returns its own class name, so a failed comparison shows what the control
// really is.
QString kindOf(const QWidget* w)
{
    if (qobject_cast<const ui::PopupMenu*>(w))
        return QStringLiteral("popup");
    if (qobject_cast<const ui::ListBox*>(w))
        return QStringLiteral("list");
    if (qobject_cast<const ui::ImageWell*>(w))
        return QStringLiteral("well");
    if (qobject_cast<const QLabel*>(w))
        return QStringLiteral("label");
    if (qobject_cast<const QPushButton*>(w))
        return QStringLiteral("button");
    if (qobject_cast<const QCheckBox*>(w))
        return QStringLiteral("check");
    if (qobject_cast<const QLineEdit*>(w))
        return QStringLiteral("field");
    if (qobject_cast<const QGroupBox*>(w))
        return QStringLiteral("group");
    // Only an exact QFrame counts as a separator. QLabel and other QFrame subclasses are never
    // taken for one.
    if (w->metaObject() == &QFrame::staticMetaObject)
        return QStringLiteral("separator");
    return QString::fromLatin1(w->metaObject()->className());
}

// The widget's top-left is mapped into the window's content widget, the frame every expected
// rectangle below is given in, and then paired with its own size.
QRect windowRect(const MainWindow& window, const QWidget* w)
{
    return QRect(w->mapTo(window.content(), QPoint(0, 0)), w->size());
}

// Labels and buttons give their text and fields give their contents. Popups give their rows joined
// by "|", and lists give their column headings joined by "|". Empty headings leave doubled bars:
// GamesListBox gives "Date||Time||H/V|Opponent|Location". Any other widget gives an empty string.
QString textOf(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* p = qobject_cast<const ui::PopupMenu*>(w)) {
        QStringList items;
        for (int i = 0; i < p->count(); ++i)
            items << p->itemText(i);
        return items.join(QLatin1Char('|'));
    }
    if (auto* l = qobject_cast<const ui::ListBox*>(w)) {
        QStringList heads;
        for (int c = 0; c < l->columnCount(); ++c)
            heads << l->headerItem()->text(c);
        // The headings are collected even for a hidden header, but only a shown header returns
        // them.
        return l->isHeaderHidden() ? QString() : heads.join(QLatin1Char('|'));
    }
    return QString();
}

} // namespace

class MainWindowControlsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controlOnItsPage_data();
    void controlOnItsPage();
    void pageCounts();
    void geometryAndText_data();
    void geometryAndText();
    void headingShowsItsWholeLine();
    void startState_data();
    void startState();
    void controlArrays();
    void entryPopups();
    void attendanceListsDrag();
    void labelsLetClicksThroughToFields();
    void resizingFollowsAnchors();

private:
    testing::TestEnv* m_env = nullptr;
    MainWindow* w = nullptr;
};

void MainWindowControlsTest::initTestCase()
{
    m_env = new testing::TestEnv;
    w = mainWindow();
}

// Each page's controls, written as space-separated "name:kind" words. Page 0 is the window outside
// the tab panel. Each control becomes one row named after itself.
void MainWindowControlsTest::controlOnItsPage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("kind");
    const struct {
        int page;
        const char* controls;
    } pages[] = {
        {0, "StaticText41:label StaticText63:label"},
        {1,
         "MonthPopupMenu:popup DayPopupMenu:popup YearPopupMenu:popup HourPopupMenu:popup "
         "MinutePopupMenu:popup HVPopupMenu:popup OpponentEditField:field LocationEditField:field "
         "GamePushButton:button PLRMasterListBox:list PLRSelectionListBox:list PLRAddPushButton:button "
         "PLRGameSelectionPopupMenu:popup PLRRemovePushButton:button PLRSelectionPushButton:button "
         "StaticText3:label StaticText12:label StaticText13:label StaticText14:label StaticText15:label "
         "StaticText16:label StaticText19:label StaticText21:label StaticText22:label GamesListBox:list "
         "StaticText23:label StaticText24:label StaticText26:label DeleteGamePushButton:button "
         "StaticText77:label StaticText78:label PrintSeasonPushButton:button StaticText60:label "
         "EditPushButton:button StaticText96:label Separator2:separator Separator3:separator "
         "StaticText98:label"},
        {2,
         "StaticText34:label CNTPopupMenu:popup CNTStaticText:label CNTAddressEditField:field "
         "StaticText36:label StaticText37:label CNTCityEditField:field CNTStateEditField:field "
         "StaticText38:label StaticText39:label CNTZipEditField:field StaticText42:label "
         "CNTHomePhoneEditField:field StaticText43:label CNTCellPhoneEditField:field StaticText44:label "
         "CNTWorkPhoneEditField:field StaticText45:label CNTEmailEditField:field CNTSavePushButton:button "
         "StaticText47:label StaticText48:label StaticText49:label StaticText50:label StaticText51:label "
         "CNT1stNameEditField:field CNT1stHomePhoneEditField:field CNT1stWorkPhoneEditField:field "
         "CNT1stCellPhoneEditField:field CNT1stEmailEditField:field StaticText52:label StaticText53:label "
         "StaticText54:label StaticText55:label StaticText56:label CNT2ndNameEditField:field "
         "CNT2ndHomePhoneEditField:field CNT2ndWorkPhoneEditField:field CNT2ndCellPhoneEditField:field "
         "CNT2ndEmailEditField:field JerseyEditField:field StaticText9:label AddPlayerPushButton:button "
         "StaticText83:label StaticText84:label PLRDeletePushButton:button StaticText97:label "
         "PLRImageWell:well GroupBox1:group"},
        {3,
         "StaticText29:label PLRGameDatePopupMenu:popup PLRSavePushButton:button StaticText28:label "
         "Separator5:separator MultiInningCheckBox:check PrintBOPushButton:button StaticText81:label "
         "ViewPushButton:button StaticText85:label"},
        {4,
         "GroupBox11:group StaticText27:label POSGameDatePopupMenu:popup PositonsListBox:list "
         "StaticText6:label StaticText7:label POSInningPopupMenu:popup POSSavePushButton:button "
         "StaticText25:label Separator1:separator StaticText74:label StaticText75:label "
         "PrintPositionPushButton:button StaticText82:label StaticText61:label "
         "PositionGameLoadPopupMenu:popup ViewPushButton2:button StaticText58:label"},
    };
    for (const auto& p : pages) {
        // For example, "MonthPopupMenu:popup" splits into the name MonthPopupMenu and the kind
        // popup.
        for (const QString& entry : QString::fromLatin1(p.controls).split(QLatin1Char(' '))) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            QTest::newRow(qPrintable(parts[0])) << parts[0] << p.page << parts[1];
        }
    }
}

void MainWindowControlsTest::controlOnItsPage()
{
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(QString, kind);
    // Exactly one match in the whole window, so each name here must be unique. That is why the
    // indexed arrays such as BOListBox are left out of this table.
    const QList<QWidget*> found = w->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QCOMPARE(kindOf(found.first()), kind);
    QCOMPARE(pageOf(*w, found.first()), page);
}

void MainWindowControlsTest::pageCounts()
{
    // Every named control directly on a page (the pages hold nothing else).
    const int expected[] = {38, 49, 19, 58};
    // Only pages 1 to 4 are counted, and expected holds their counts in that order.
    for (int k = 1; k <= 4; ++k) {
        int count = 0;
        // Direct children only, and only named ones. Widgets inside a group box, or created
        // without a name, leave the counts unchanged.
        for (QWidget* c : w->page(k)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            count += !c->objectName().isEmpty();
        QCOMPARE(count, expected[k - 1]);
    }
}

// Each row gives the expected rectangle in content coordinates, the font pixel size and the text
// as textOf reports it. An index of -1 means a single control, and any other index picks a member
// of an array: inning 5 is BOListBox 5, position row 19 is PLRPopupMenu 19.
void MainWindowControlsTest::geometryAndText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("textSize");
    QTest::addColumn<QString>("text");
    QTest::newRow("games list") << "GamesListBox" << -1 << QRect(318, 95, 376, 150) << 9
                                << "Date||Time||H/V|Opponent|Location";
    QTest::newRow("minutes") << "MinutePopupMenu" << -1 << QRect(200, 127, 60, 20) << 11
                             << "00|05|10|15|20|25|30|35|40|45|50|55";
    QTest::newRow("home/visitor") << "HVPopupMenu" << -1 << QRect(158, 154, 80, 20) << 11 << "Home|Visitor";
    QTest::newRow("submit") << "GamePushButton" << -1 << QRect(162, 232, 69, 20) << 12 << "Submit";
    QTest::newRow("not playing") << "PLRMasterListBox" << -1 << QRect(134, 338, 144, 280) << 11
                                 << "Not Playing||";
    QTest::newRow("playing") << "PLRSelectionListBox" << -1 << QRect(361, 338, 150, 280) << 11 << "Playing||";
    QTest::newRow("note") << "StaticText98" << -1 << QRect(98, 616, 565, 20) << 10
                          << "*Note:  The Playing Order is not the Batting Order.  Use the Batting Order Tab "
                             "to Drag-n-Drop the correct Order.";
    QTest::newRow("delete hint") << "StaticText77" << -1 << QRect(298, 248, 140, 30) << 9
                                 << "To delete a Game Select it and Press Delete";
    QTest::newRow("player name") << "CNTStaticText" << -1 << QRect(313, 215, 210, 20) << 14 << "Player Name";
    QTest::newRow("jersey") << "JerseyEditField" << -1 << QRect(167, 247, 200, 18) << 10 << "";
    QTest::newRow("spouse label") << "StaticText47" << -1 << QRect(54, 361, 130, 20) << 10
                                  << "Spouse/Parent Name";
    QTest::newRow("2nd e-mail") << "CNT2ndEmailEditField" << -1 << QRect(480, 442, 200, 18) << 10 << "";
    QTest::newRow("save changes") << "CNTSavePushButton" << -1 << QRect(361, 504, 100, 20) << 12
                                  << "Save Changes";
    QTest::newRow("photo") << "PLRImageWell" << -1 << QRect(335, 102, 152, 112) << 0 << "";
    QTest::newRow("add/delete frame") << "GroupBox1" << -1 << QRect(41, 549, 661, 79) << 0 << "";
    QTest::newRow("inning 5") << "BOListBox" << 5 << QRect(592, 119, 120, 258) << 10 << "Inning #5|";
    QTest::newRow("inning 6") << "BOListBox" << 6 << QRect(101, 381, 120, 258) << 10 << "Inning #6|";
    QTest::newRow("multi inning") << "MultiInningCheckBox" << -1 << QRect(262, 95, 240, 20) << 11
                                  << "Enable Multi-Inning Batting Order";
    QTest::newRow("save order hint") << "StaticText28" << -1 << QRect(38, 91, 80, 30) << 9
                                     << "Press to Save Batting Order";
    QTest::newRow("positions overview")
        << "PositonsListBox" << -1 << QRect(290, 234, 411, 301) << 10 << "Player Name|||||||||";
    QTest::newRow("position row 19") << "PLRPopupMenu" << 19 << QRect(182, 564, 70, 17) << 11 << "";
    QTest::newRow("name row 7") << "PLRStaticText" << 7 << QRect(41, 300, 140, 20) << 11 << "Label:";
    QTest::newRow("pre-load hint") << "StaticText61" << -1 << QRect(302, 544, 200, 30) << 11
                                   << "To pre-load another games position setup select Game Date";
    QTest::newRow("view 2") << "ViewPushButton2" << -1 << QRect(637, 67, 69, 20) << 12 << "View";
}

void MainWindowControlsTest::geometryAndText()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, rect);
    QFETCH(int, textSize);
    QFETCH(QString, text);
    QWidget* c = ui::findControl(w, name, index);
    QVERIFY(c);
    // Only word-wrapped labels get this looser check. Every other control must match its rectangle
    // exactly.
    if (auto* l = qobject_cast<QLabel*>(c); l && l->wordWrap()) {
        // Wrapped lines the platform's font needs more of take more height.
        const QRect r = windowRect(*w, c);
        QCOMPARE(r.topLeft(), rect.topLeft());
        QCOMPARE(r.width(), rect.width());
        QVERIFY(r.height() >= rect.height());
    } else {
        QCOMPARE(windowRect(*w, c), rect);
    }
    // A size of 0 skips the font check, as for the image well and the frame, which show no text.
    if (textSize > 0)
        QCOMPARE(c->font().pixelSize(), textSize);
    QCOMPARE(textOf(c), text);
}

void MainWindowControlsTest::headingShowsItsWholeLine()
{
    // 20-pixel bold text in a 20-pixel box: the box grows down to show the
    // descenders, and stays above the tab panel.
    auto* heading = w->control<QLabel>("StaticText41");
    QCOMPARE(heading->text(), QStringLiteral("Diamondly by Quillfen Software"));
    QCOMPARE(heading->font().pixelSize(), 20);
    QVERIFY(heading->font().bold());
    const QRect r = windowRect(*w, heading);
    QCOMPARE(r.topLeft(), QPoint(164, 7));
    QCOMPARE(r.width(), 417);
    // At least one full line of the label's own font, descenders included. It must also end above
    // the tab panel's top, so the heading never overlaps it.
    QVERIFY(r.height() >= heading->fontMetrics().height());
    QVERIFY(r.bottom() < w->tabPanel()->geometry().top());
}

// The expected start state of each control, before any team or game is loaded.
void MainWindowControlsTest::startState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");
    const struct {
        const char* name;
        bool visible;
        bool enabled;
    } rows[] = {
        {"GamesListBox", true, true},
        {"Separator2", false, true},
        {"Separator3", false, true},
        {"PLRSavePushButton", false, false},
        {"StaticText28", false, false},
        {"Separator5", false, false},
        {"MultiInningCheckBox", false, false},
        {"PrintBOPushButton", false, true},
        {"StaticText81", false, true},
        {"ViewPushButton", true, true},
        {"StaticText85", true, true},
        {"GroupBox11", false, true},
        {"PositonsListBox", false, true},
        {"StaticText6", false, true},
        {"StaticText7", false, true},
        {"POSInningPopupMenu", false, true},
        {"POSSavePushButton", false, true},
        {"StaticText25", false, true},
        {"Separator1", false, true},
        {"StaticText74", false, true},
        {"StaticText75", false, true},
        {"PrintPositionPushButton", false, true},
        {"StaticText82", false, true},
        {"StaticText61", false, false},
        {"PositionGameLoadPopupMenu", false, false},
        {"ViewPushButton2", true, true},
        {"StaticText58", true, true},
        {"POSGameDatePopupMenu", true, true},
        {"PLRGameDatePopupMenu", true, true},
        {"CNTPopupMenu", true, true},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << r.visible << r.enabled;
}

void MainWindowControlsTest::startState()
{
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QWidget* c = ui::findControl(w, name);
    QVERIFY(c);
    // isHidden rather than isVisible, because the shared window is never shown and isVisible would
    // be false for every control.
    QCOMPARE(!c->isHidden(), visible);
    QCOMPARE(c->isEnabled(), enabled);
    // Popups start with nothing chosen. The only exception is POSInningPopupMenu once it already
    // has rows, in which case its index is not checked.
    if (auto* p = qobject_cast<ui::PopupMenu*>(c)) {
        if (name != QLatin1String("POSInningPopupMenu") || p->count() == 0)
            QCOMPARE(p->listIndex(), -1);
    }
    // Every check box listed starts unchecked.
    if (auto* check = qobject_cast<QCheckBox*>(c))
        QVERIFY(!check->isChecked());
}

void MainWindowControlsTest::controlArrays()
{
    // The shared window is never shown and starts on page 1.
    QVERIFY(!w->isVisible());
    QCOMPARE(w->currentPage(), 1);
    // Only BOListBox indexes 1 to 9 exist, so 0 and 10 give null, both from the accessor and from
    // findControl.
    QVERIFY(!w->BOListBox(0));
    QVERIFY(!w->BOListBox(10));
    QVERIFY(!ui::findControl(w, QStringLiteral("BOListBox"), 0));
    for (int i = 1; i <= 9; ++i) {
        ui::ListBox* list = w->BOListBox(i);
        QVERIFY(list);
        QCOMPARE(list, ui::findControl(w, QStringLiteral("BOListBox"), i));
        // Each list's "index" property matches the index it is fetched by; the paint handler
        // relies on this in the bindings test.
        QCOMPARE(list->property("index").toInt(), i);
        QVERIFY(list->isHidden());
        QVERIFY(!list->isEnabled());
        QCOMPARE(list->rowCount(), 0);
        // Every inning list starts empty, hidden and disabled, with its second column hidden. It
        // allows extended selection and drag-drop, and never shows a vertical scroll bar.
        QVERIFY(list->isColumnHidden(1));
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(list->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    // -1 and 20 lie just outside the 0-to-19 range of both position-row arrays.
    for (int i : {-1, 20}) {
        QVERIFY(!w->PLRPopupMenu(i));
        QVERIFY(!w->PLRStaticText(i));
    }
    for (int i = 0; i < 20; ++i) {
        QVERIFY(w->PLRPopupMenu(i));
        QVERIFY(w->PLRStaticText(i));
        // All twenty popups share one object name and are told apart only by their index.
        QCOMPARE(w->PLRPopupMenu(i)->objectName(), QStringLiteral("PLRPopupMenu"));
        QCOMPARE(w->PLRStaticText(i)->property("index").toInt(), i);
        QVERIFY(w->PLRPopupMenu(i)->isHidden());
        QVERIFY(w->PLRPopupMenu(i)->isEnabled());
        QCOMPARE(w->PLRPopupMenu(i)->count(), 0);
        QVERIFY(w->PLRStaticText(i)->isHidden());
        QCOMPARE(w->PLRStaticText(i)->text(), QStringLiteral("Label:"));
    }
    // The last row ends inside the frame of the rows.
    const QRect frame = windowRect(*w, ui::findControl(w, QStringLiteral("GroupBox11")));
    // Row 19, the last one, lies wholly inside GroupBox11, so the frame encloses every row.
    QVERIFY(frame.contains(windowRect(*w, w->PLRStaticText(19))));
}

void MainWindowControlsTest::entryPopups()
{
    auto* month = w->control<ui::PopupMenu>("MonthPopupMenu");
    auto* day = w->control<ui::PopupMenu>("DayPopupMenu");
    auto* year = w->control<ui::PopupMenu>("YearPopupMenu");
    auto* hour = w->control<ui::PopupMenu>("HourPopupMenu");
    // Month, day and hour are two-digit or numbered choices. Month shows "01" first and has "12"
    // at index 11. Hours run to "23" at index 23, so they count from 00.
    QCOMPARE(month->count(), 12);
    QCOMPARE(month->text(), QStringLiteral("01"));
    QCOMPARE(month->list(11), QStringLiteral("12"));
    QCOMPARE(day->count(), 31);
    QCOMPARE(day->list(30), QStringLiteral("31"));
    QCOMPARE(hour->count(), 24);
    QCOMPARE(hour->list(23), QStringLiteral("23"));
    QCOMPARE(w->control<ui::PopupMenu>("HVPopupMenu")->text(), QStringLiteral("Home"));
    // Ten years, six before to three after this one, this one chosen.
    const int now = QDate::currentDate().year();
    QCOMPARE(year->count(), 10);
    QCOMPARE(year->list(0), QString::number(now - 6));
    QCOMPARE(year->list(9), QString::number(now + 3));
    QCOMPARE(year->text(), QString::number(now));
}

void MainWindowControlsTest::attendanceListsDrag()
{
    // "Not Playing" offers its rows' names to a drop elsewhere and keeps them;
    // "Playing" reorders its own rows.
    auto* master = w->control<ui::ListBox>("PLRMasterListBox");
    auto* playing = w->control<ui::ListBox>("PLRSelectionListBox");
    QVERIFY(master->dragEnabled());
    QCOMPARE(master->dragDropMode(), QAbstractItemView::DragOnly);
    // Copy, so dragging from "Not Playing" leaves its rows in place, while "Playing" accepts drops
    // and "Not Playing" does not.
    QCOMPARE(master->defaultDropAction(), Qt::CopyAction);
    QCOMPARE(playing->dragDropMode(), QAbstractItemView::DragDrop);
    QVERIFY(playing->acceptDrops());
    QVERIFY(!master->acceptDrops());
    master->addRow(QStringList{QStringLiteral("Ann"), QStringLiteral("11")});
    master->addRow(QStringList{QStringLiteral("Bob"), QStringLiteral("12")});
    // The indexes are passed as row 1 then row 0, yet the text comes out as "Ann\nBob": names in
    // list order, one per line, whatever order they were asked for in.
    std::unique_ptr<QMimeData> data(
        master->model()->mimeData({master->model()->index(1, 0), master->model()->index(0, 0)}));
    QCOMPARE(data->text(), QStringLiteral("Ann\nBob"));
    // Empties the list again so the shared window is left as it was found.
    master->deleteAllRows();
}

void MainWindowControlsTest::labelsLetClicksThroughToFields()
{
    // "Address" reaches into its field's box; the field takes the click.
    w->tabBar()->setCurrentIndex(1);
    QWidget* field = w->control<QWidget>("CNTAddressEditField");
    QWidget* page = w->page(2);
    // A point 2 pixels right of and 5 pixels below the field's corner, where the "Address" label
    // overlaps the field. The field must be the widget found there, not the label.
    const QPoint overlap = field->geometry().topLeft() + QPoint(2, 5);
    QCOMPARE(page->childAt(overlap), field);
    // The frame at the foot of the page covers none of its buttons.
    QWidget* add = w->control<QWidget>("AddPlayerPushButton");
    // The button's centre must find the button itself, not GroupBox1 drawn around the foot of the
    // page.
    QCOMPARE(page->childAt(add->geometry().center()), add);
    // Puts the shared window back on its first tab for the slots that follow.
    w->tabBar()->setCurrentIndex(0);
}

void MainWindowControlsTest::resizingFollowsAnchors()
{
    // Its own window, shown and waited on until it is exposed, so resizing it leaves the shared
    // window's geometry untouched.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Tab 3 is page 4, which holds the position rows and their frame.
    window.tabBar()->setCurrentIndex(3);
    QWidget* group = window.control<QWidget>("GroupBox11");
    QWidget* overview = window.control<QWidget>("PositonsListBox");
    QWidget* row = window.PLRPopupMenu(4);
    const QRect groupBefore = group->geometry();
    const QRect overviewBefore = overview->geometry();
    const QRect rowBefore = row->geometry();

    // 100 pixels wider and 50 taller. The frame and the overview list keep their top-left and
    // width but grow 50 pixels down. A position row keeps its rectangle, and StaticText63 on the
    // window itself moves to the given spot.
    window.resize(window.width() + 100, window.height() + 50);
    // QTRY waits, because the new size reaches the content widget only through the event loop.
    QTRY_COMPARE(window.content()->size(), QSize(840, 712));
    QCOMPARE(window.tabPanel()->geometry(), QRect(27, 37, 792, 655));
    QCOMPARE(group->geometry(), groupBefore.adjusted(0, 0, 0, 50));
    QCOMPARE(overview->geometry(), overviewBefore.adjusted(0, 0, 0, 50));
    QCOMPARE(row->geometry(), rowBefore);
    QCOMPARE(windowRect(window, window.control<QWidget>("StaticText63")), QRect(472, 641, 230, 20));
}

QTEST_MAIN(MainWindowControlsTest)
#include "main_window_controls_test.moc"
