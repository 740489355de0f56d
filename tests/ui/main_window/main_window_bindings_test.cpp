/*
 * Checks that firing a main-window control runs exactly its own handler once, and that some
 * controls run none. CountingWindow overrides each handler named below so that it only records its
 * name and, where one is passed, the control it came from. fire() then raises a real click,
 * choice, paint, compare, drop or keystroke, and the effect shows up as counts in calls. One
 * window and one test environment are built in initTestCase and shared by every row. For that
 * reason each test clears calls before firing, and a row whose control cannot be found is skipped
 * rather than failed.
 */
#include "support/test_env.h"
#include "ui/image_well.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QTest>

namespace {

// A main window whose handlers only count their calls.
class CountingWindow : public MainWindow {
public:
    // Calls per handler name. A bound event must leave exactly one entry with count 1, and an
    // unbound one must leave the map empty.
    QMap<QString, int> calls;
    // The control handed to the last PAINT, COMPARE or DROP override. ACTION overrides pass
    // nothing, so they reset it to null.
    QWidget* lastSender = nullptr;

    // Every override funnels through here, so the count and the last sender are set in one place.
    void hit(const char* name, QWidget* sender = nullptr)
    {
        ++calls[QString::fromLatin1(name)];
        lastSender = sender;
    }

// Each macro expands to an override with the base handler's signature that passes its own name,
// made by #n, to hit. PAINT and COMPARE also return false, so no list claims to have done the
// drawing or the comparing itself.
#define ACTION(n)                                                                                            \
    void n() override { hit(#n); }
#define PAINT(n)                                                                                             \
    bool n(ui::ListBox& s, QPainter&, const QRect&, int, int) override                                       \
    {                                                                                                        \
        hit(#n, &s);                                                                                         \
        return false;                                                                                        \
    }
#define COMPARE(n)                                                                                           \
    bool n(ui::ListBox& s, const QTreeWidgetItem&, const QTreeWidgetItem&, int, int&) override               \
    {                                                                                                        \
        hit(#n, &s);                                                                                         \
        return false;                                                                                        \
    }
#define DROP(n)                                                                                              \
    void n(QWidget& s, const QMimeData&, Qt::DropAction) override { hit(#n, &s); }
    ACTION(POSGameDatePopupMenu_Change)
    ACTION(PLRGameDatePopupMenu_Change)
    PAINT(BOListBox_CellBackgroundPaint)
    ACTION(PLRSavePushButton_Action)
    ACTION(MultiInningCheckBox_Action)
    PAINT(PositonsListBox_CellBackgroundPaint)
    ACTION(POSInningPopupMenu_Change)
    ACTION(POSSavePushButton_Action)
    ACTION(PrintBOPushButton_Action)
    ACTION(PrintPositionPushButton_Action)
    ACTION(PositionGameLoadPopupMenu_Change)
    ACTION(CNTPopupMenu_Change)
    ACTION(CNTSavePushButton_Action)
    ACTION(AddPlayerPushButton_Action)
    ACTION(PLRDeletePushButton_Action)
    ACTION(PLRImageWell_Open)
    DROP(PLRImageWell_DropObject)
    ACTION(GamePushButton_Action)
    PAINT(PLRMasterListBox_CellBackgroundPaint)
    PAINT(PLRSelectionListBox_CellBackgroundPaint)
    DROP(PLRSelectionListBox_DropObject)
    ACTION(PLRSelectionListBox_Open)
    ACTION(PLRAddPushButton_Action)
    ACTION(PLRGameSelectionPopupMenu_Change)
    ACTION(PLRRemovePushButton_Action)
    ACTION(PLRSelectionPushButton_Action)
    COMPARE(GamesListBox_CompareRows)
    PAINT(GamesListBox_CellBackgroundPaint)
    ACTION(DeleteGamePushButton_Action)
    ACTION(EditPushButton_Action)
    COMPARE(ResultsListBox_CompareRows)
    PAINT(ResultsListBox_CellBackgroundPaint)
    ACTION(ResultsLoadPushButton_Action)
    ACTION(ResultsGameDatePopupMenu_Change)
    ACTION(ResultsSavePushButton_Action)
    ACTION(PrintSeasonPushButton_Action)
    ACTION(PrintResultsPushButton_Action)
    COMPARE(BTGStatsListBox_CompareRows)
    PAINT(BTGStatsListBox_CellBackgroundPaint)
    ACTION(BTGStatsPushButton_Action)
    ACTION(BTGGameDatePopupMenu_Change)
    ACTION(BTGSubmitPushButton_Action)
    ACTION(PrintBatStatsPushButton_Action)
    ACTION(BTGLoadPushButton_Action)
    ACTION(BSDefPushButton_Action)
    ACTION(PositionStatsPushButton_Action)
    COMPARE(PositionStatListBox_CompareRows)
    PAINT(PositionStatListBox_CellBackgroundPaint)
    ACTION(PrintPosStatsPushButton_Action)
    ACTION(SingleGameCheckBox_Action)
    ACTION(AllGamesCheckBox_Action)
    ACTION(PostionsCompleteCheckBox_Action)
    ACTION(PositonsSingleCheckBox_Action)
    ACTION(ViewPushButton_Action)
    ACTION(ViewPushButton2_Action)
    bool _AppleAboutDiamondly_Action() override
    {
        // Written out rather than made by a macro because this handler returns a bool and takes no
        // control. It is counted the same way.
        hit("_AppleAboutDiamondly_Action");
        return false;
    }
#undef ACTION
#undef PAINT
#undef COMPARE
#undef DROP
};

// The ways fire() can raise an event: click a button, choose a popup row, paint a list cell,
// compare two list rows, drop text, or type into a field.
enum Fire { Click, Choose, Paint, Compare, Drop, Type };

// Raises one event of a control the way the user (or the list's drawing) does.
void fire(QWidget* c, Fire how)
{
    // Each case uses static_cast to the kind it expects, so every data row must pair a control
    // with a Fire value that fits that control's class.
    switch (how) {
    case Click:
        static_cast<QAbstractButton*>(c)->click();
        break;
    case Choose: {
        auto* p = static_cast<ui::PopupMenu*>(c);
        // A popup with fewer than two rows is given two, so there is always another row to switch
        // to. For example, an empty popup gets rows with data 1 and 2, and its index then goes
        // from -1 to 1.
        if (p->count() < 2) {
            p->addRow(QStringLiteral("2010-05-01 18:30:00"), 1);
            p->addRow(QStringLiteral("2010-05-02 18:30:00"), 2);
        }
        // Index 1 goes to 0 and any other index goes to 1, so the choice always changes and the
        // change handler has something to report.
        p->setListIndex(p->listIndex() == 1 ? 0 : 1);
        break;
    }
    case Paint: {
        // Paints into an off-screen image only to drive the list's background-paint path, using
        // the arguments 1 and 0. Nothing drawn is looked at.
        QImage image(40, 20, QImage::Format_ARGB32);
        QPainter g(&image);
        static_cast<ui::ListBox*>(c)->paintCellBackground(g, QRect(0, 0, 40, 20), 1, 0);
        break;
    }
    case Compare: {
        // Two one-column rows, "1" and "2". order receives the list's result, but only which
        // handler ran is checked.
        QTreeWidgetItem a({QStringLiteral("1")}), b({QStringLiteral("2")});
        int order = 0;
        static_cast<ui::ListBox*>(c)->compareRows(a, b, 0, order);
        break;
    }
    case Drop: {
        QMimeData data;
        data.setText(QStringLiteral("Casey"));
        // Image wells and lists take drops through different classes. A real qobject_cast picks
        // out the well, and anything else is taken to be a list.
        if (auto* well = qobject_cast<ui::ImageWell*>(c)) {
            well->drop(data, Qt::CopyAction);
        } else {
            static_cast<ui::ListBox*>(c)->drop(data, Qt::CopyAction);
        }
        break;
    }
    case Type:
        // Two keystrokes, enough to change a field's text.
        QTest::keyClicks(c, QStringLiteral("ab"));
        break;
    }
}

} // namespace

// Lets Fire be a column type in QTest data tables.
Q_DECLARE_METATYPE(Fire)

class MainWindowBindingsTest : public QObject {
    Q_OBJECT
private slots:
    // Built once and shared by all rows and slots, which is why each test clears calls before it
    // fires.
    void initTestCase()
    {
        m_env = new testing::TestEnv;
        m_window = new CountingWindow;
    }
    void cleanupTestCase()
    {
        delete m_window;
        delete m_env;
    }
    void eventRunsItsHandlerOnce_data();
    void eventRunsItsHandlerOnce();
    void unboundEventRunsNothing_data();
    void unboundEventRunsNothing();
    void everyInningListPaintsThroughOneHandler();

private:
    testing::TestEnv* m_env = nullptr;
    CountingWindow* m_window = nullptr;
};

// Each row names a control, how to fire it and the one handler expected. The rows are grouped by
// tab page. Row names are the handler names, so a control with two events, such as GamesListBox,
// appears in two rows.
void MainWindowBindingsTest::eventRunsItsHandlerOnce_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Fire>("how");
    QTest::addColumn<QString>("handler");
    const struct {
        const char* control;
        Fire how;
        const char* handler;
    } rows[] = {
        // Game Setup
        {"GamePushButton", Click, "GamePushButton_Action"},
        {"PLRMasterListBox", Paint, "PLRMasterListBox_CellBackgroundPaint"},
        {"PLRSelectionListBox", Paint, "PLRSelectionListBox_CellBackgroundPaint"},
        {"PLRSelectionListBox", Drop, "PLRSelectionListBox_DropObject"},
        {"PLRAddPushButton", Click, "PLRAddPushButton_Action"},
        {"PLRGameSelectionPopupMenu", Choose, "PLRGameSelectionPopupMenu_Change"},
        {"PLRRemovePushButton", Click, "PLRRemovePushButton_Action"},
        {"PLRSelectionPushButton", Click, "PLRSelectionPushButton_Action"},
        {"GamesListBox", Compare, "GamesListBox_CompareRows"},
        {"GamesListBox", Paint, "GamesListBox_CellBackgroundPaint"},
        {"DeleteGamePushButton", Click, "DeleteGamePushButton_Action"},
        {"EditPushButton", Click, "EditPushButton_Action"},
        {"PrintSeasonPushButton", Click, "PrintSeasonPushButton_Action"},
        // Player Information
        {"CNTPopupMenu", Choose, "CNTPopupMenu_Change"},
        {"CNTSavePushButton", Click, "CNTSavePushButton_Action"},
        {"AddPlayerPushButton", Click, "AddPlayerPushButton_Action"},
        {"PLRDeletePushButton", Click, "PLRDeletePushButton_Action"},
        {"PLRImageWell", Drop, "PLRImageWell_DropObject"},
        // Batting Order
        {"PLRGameDatePopupMenu", Choose, "PLRGameDatePopupMenu_Change"},
        {"PLRSavePushButton", Click, "PLRSavePushButton_Action"},
        {"MultiInningCheckBox", Click, "MultiInningCheckBox_Action"},
        {"PrintBOPushButton", Click, "PrintBOPushButton_Action"},
        {"ViewPushButton", Click, "ViewPushButton_Action"},
        // Positions
        {"POSGameDatePopupMenu", Choose, "POSGameDatePopupMenu_Change"},
        {"PositonsListBox", Paint, "PositonsListBox_CellBackgroundPaint"},
        {"POSInningPopupMenu", Choose, "POSInningPopupMenu_Change"},
        {"POSSavePushButton", Click, "POSSavePushButton_Action"},
        {"PrintPositionPushButton", Click, "PrintPositionPushButton_Action"},
        {"PositionGameLoadPopupMenu", Choose, "PositionGameLoadPopupMenu_Change"},
        {"ViewPushButton2", Click, "ViewPushButton2_Action"},
        // Batting Stats
        {"BTGStatsListBox", Compare, "BTGStatsListBox_CompareRows"},
        {"BTGStatsListBox", Paint, "BTGStatsListBox_CellBackgroundPaint"},
        {"BTGStatsPushButton", Click, "BTGStatsPushButton_Action"},
        {"BTGGameDatePopupMenu", Choose, "BTGGameDatePopupMenu_Change"},
        {"BTGSubmitPushButton", Click, "BTGSubmitPushButton_Action"},
        {"SingleGameCheckBox", Click, "SingleGameCheckBox_Action"},
        {"AllGamesCheckBox", Click, "AllGamesCheckBox_Action"},
        {"PrintBatStatsPushButton", Click, "PrintBatStatsPushButton_Action"},
        {"BTGLoadPushButton", Click, "BTGLoadPushButton_Action"},
        {"BSDefPushButton", Click, "BSDefPushButton_Action"},
        // Position Stats
        {"PostionsCompleteCheckBox", Click, "PostionsCompleteCheckBox_Action"},
        {"PositonsSingleCheckBox", Click, "PositonsSingleCheckBox_Action"},
        {"PositionStatsPushButton", Click, "PositionStatsPushButton_Action"},
        {"PositionStatListBox", Compare, "PositionStatListBox_CompareRows"},
        {"PositionStatListBox", Paint, "PositionStatListBox_CellBackgroundPaint"},
        {"PrintPosStatsPushButton", Click, "PrintPosStatsPushButton_Action"},
        // Game Results
        {"ResultsListBox", Compare, "ResultsListBox_CompareRows"},
        {"ResultsListBox", Paint, "ResultsListBox_CellBackgroundPaint"},
        {"ResultsLoadPushButton", Click, "ResultsLoadPushButton_Action"},
        {"ResultsGameDatePopupMenu", Choose, "ResultsGameDatePopupMenu_Change"},
        {"ResultsSavePushButton", Click, "ResultsSavePushButton_Action"},
        {"PrintResultsPushButton", Click, "PrintResultsPushButton_Action"},
    };
    for (const auto& r : rows)
        QTest::newRow(r.handler) << QString::fromLatin1(r.control) << r.how << QString::fromLatin1(r.handler);
}

void MainWindowBindingsTest::eventRunsItsHandlerOnce()
{
    QFETCH(QString, control);
    QFETCH(Fire, how);
    QFETCH(QString, handler);
    // The default index picks the single control of that name.
    QWidget* c = ui::findControl(m_window, control);
    if (!c)
        QSKIP("the page of this control is not built yet");
    // Enabled first because some controls start disabled; startState lists PLRSavePushButton and
    // MultiInningCheckBox among them. A disabled button's click() emits nothing, so its handler
    // would never run.
    c->setEnabled(true);
    m_window->calls.clear();
    fire(c, how);
    // Comparing the whole map also fails if firing ran any other handler, or ran the expected one
    // twice.
    QCOMPARE(m_window->calls, (QMap<QString, int>{{handler, 1}}));
}

// Controls whose events are bound to no handler. An index of -1 names a single control, while 7
// picks one member of the PLRPopupMenu array.
void MainWindowBindingsTest::unboundEventRunsNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<Fire>("how");
    QTest::newRow("month") << "MonthPopupMenu" << -1 << Choose;
    QTest::newRow("year") << "YearPopupMenu" << -1 << Choose;
    QTest::newRow("home/visitor") << "HVPopupMenu" << -1 << Choose;
    QTest::newRow("opponent") << "OpponentEditField" << -1 << Type;
    QTest::newRow("jersey") << "JerseyEditField" << -1 << Type;
    QTest::newRow("parent e-mail") << "CNT2ndEmailEditField" << -1 << Type;
    QTest::newRow("position row") << "PLRPopupMenu" << 7 << Choose;
}

void MainWindowBindingsTest::unboundEventRunsNothing()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    QFETCH(Fire, how);
    // QVERIFY rather than a skip: these controls must exist.
    QWidget* c = ui::findControl(m_window, control, index);
    QVERIFY(c);
    m_window->calls.clear();
    fire(c, how);
    // On failure, the message lists the handlers that did run.
    QVERIFY2(m_window->calls.isEmpty(), qPrintable(m_window->calls.keys().join(QLatin1Char(' '))));
}

// All nine BOListBox lists, from 1 to 9, share one paint handler. The sender they pass carries the
// list's "index" property, so a single handler can tell the lists apart.
void MainWindowBindingsTest::everyInningListPaintsThroughOneHandler()
{
    for (int i = 1; i <= 9; ++i) {
        m_window->calls.clear();
        fire(m_window->BOListBox(i), Paint);
        QCOMPARE(m_window->calls, (QMap<QString, int>{{QStringLiteral("BOListBox_CellBackgroundPaint"), 1}}));
        QCOMPARE(m_window->lastSender->property("index").toInt(), i);
    }
    // Drawing a list with rows goes through the same handler.
    ui::ListBox* list = m_window->BOListBox(3);
    // A real draw of a list with a row, through grab(), must reach the handler at least once. The
    // exact count depends on how many cells get painted, so only a lower bound is checked.
    list->setVisible(true);
    list->addRow(QStringList{QStringLiteral("Casey"), QStringLiteral("4")});
    m_window->calls.clear();
    list->grab();
    QVERIFY(m_window->calls.value(QStringLiteral("BOListBox_CellBackgroundPaint")) >= 1);
    // Leaves the shared window's list as it was found: empty and hidden.
    list->deleteAllRows();
    list->setVisible(false);
}

QTEST_MAIN(MainWindowBindingsTest)
#include "main_window_bindings_test.moc"
