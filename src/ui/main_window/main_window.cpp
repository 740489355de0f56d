/*
 * Builds and runs the main window: a tab panel of seven pages whose controls come from the
 * per-page tables, with each control's events routed to MainWindow handlers through kBindings. The
 * constructor must keep its order: the pages exist before buildForm places controls on them, and
 * the controls exist before they are bound or their popups are watched. The window remembers the
 * games it last listed and the game each page holds. When the games change, every game-date popup
 * is refilled, choices are put back where the new listing allows, and pages whose game has gone
 * are emptied. Switching team resets all page controls except the new-game entry, and mainWindow()
 * keeps one window at a time.
 */
#include "ui/main_window/main_window.h"

#include "app/module1.h"
#include "games/game_relisting.h"
#include "games/games_model.h"
#include "lineup/lineup_ui.h"
#include "players/player_card_ui.h"
#include "players/player_model.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window_pages.h"
#include "ui/menu_bar.h"
#include "ui/messages.h"
#include "ui/popup_menu.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>

#include <algorithm>

namespace {

// This is the design size. eventFilter measures the tab panel's margins against it, so the panel
// keeps the same right and bottom gaps at any window size.
constexpr QSize kWindowSize(740, 662);
// The right and bottom gaps follow from kWindowSize: 740 − 27 − 692 = 21, and 662 − 37 − 605 = 20.
constexpr QRect kTabPanelRect(27, 37, 692, 605); // keeps 27, 37, 21, 20 from the edges
// This is the pixel size of the panel's own font, which its tab bar inherits. The pages set their
// font again in buildTabPanel.
constexpr int kTabPanelTextSize = 9;

// This list sets the tab order and the order of the pages behind the tabs. Caption k − 1 names
// page k, whose controls are pageTables()[k], so this list, pageTables and each table's page
// number must agree.
const char* const kPageCaptions[MainWindow::kPageCount] = {
    "Game Setup",    "Player Information", "Batting Order", "Positions",
    "Batting Stats", "Position Stats",     "Game Results",
};

using B = ui::Binding<MainWindow>;
using ui::Event;

// Every control event the window answers, each bound to its handler.
// clang-format off
const B kBindings[] = {
    // Positions
    {.control = "POSGameDatePopupMenu", .event = Event::Change, .handler = &MainWindow::POSGameDatePopupMenu_Change},
    {.control = "PositonsListBox", .event = Event::CellBackgroundPaint, .paint = &MainWindow::PositonsListBox_CellBackgroundPaint},
    {.control = "POSInningPopupMenu", .event = Event::Change, .handler = &MainWindow::POSInningPopupMenu_Change},
    {.control = "POSSavePushButton", .event = Event::Action, .handler = &MainWindow::POSSavePushButton_Action},
    {.control = "PrintPositionPushButton", .event = Event::Action, .handler = &MainWindow::PrintPositionPushButton_Action},
    {.control = "PositionGameLoadPopupMenu", .event = Event::Change, .handler = &MainWindow::PositionGameLoadPopupMenu_Change},
    {.control = "ViewPushButton2", .event = Event::Action, .handler = &MainWindow::ViewPushButton2_Action},
    // Batting Order
    {.control = "PLRGameDatePopupMenu", .event = Event::Change, .handler = &MainWindow::PLRGameDatePopupMenu_Change},
    {.control = "BOListBox", .event = Event::CellBackgroundPaint, .paint = &MainWindow::BOListBox_CellBackgroundPaint},
    {.control = "PLRSavePushButton", .event = Event::Action, .handler = &MainWindow::PLRSavePushButton_Action},
    {.control = "MultiInningCheckBox", .event = Event::Action, .handler = &MainWindow::MultiInningCheckBox_Action},
    {.control = "PrintBOPushButton", .event = Event::Action, .handler = &MainWindow::PrintBOPushButton_Action},
    {.control = "ViewPushButton", .event = Event::Action, .handler = &MainWindow::ViewPushButton_Action},
    // Player Information
    {.control = "CNTPopupMenu", .event = Event::Change, .handler = &MainWindow::CNTPopupMenu_Change},
    {.control = "CNTSavePushButton", .event = Event::Action, .handler = &MainWindow::CNTSavePushButton_Action},
    {.control = "AddPlayerPushButton", .event = Event::Action, .handler = &MainWindow::AddPlayerPushButton_Action},
    {.control = "PLRDeletePushButton", .event = Event::Action, .handler = &MainWindow::PLRDeletePushButton_Action},
    {.control = "PLRImageWell", .event = Event::Open, .handler = &MainWindow::PLRImageWell_Open},
    {.control = "PLRImageWell", .event = Event::DropObject, .drop = &MainWindow::PLRImageWell_DropObject},
    // Game Setup
    {.control = "GamePushButton", .event = Event::Action, .handler = &MainWindow::GamePushButton_Action},
    {.control = "PLRMasterListBox", .event = Event::CellBackgroundPaint, .paint = &MainWindow::PLRMasterListBox_CellBackgroundPaint},
    {.control = "PLRSelectionListBox", .event = Event::CellBackgroundPaint, .paint = &MainWindow::PLRSelectionListBox_CellBackgroundPaint},
    {.control = "PLRSelectionListBox", .event = Event::DropObject, .drop = &MainWindow::PLRSelectionListBox_DropObject},
    {.control = "PLRSelectionListBox", .event = Event::Open, .handler = &MainWindow::PLRSelectionListBox_Open},
    {.control = "PLRAddPushButton", .event = Event::Action, .handler = &MainWindow::PLRAddPushButton_Action},
    {.control = "PLRGameSelectionPopupMenu", .event = Event::Change, .handler = &MainWindow::PLRGameSelectionPopupMenu_Change},
    {.control = "PLRRemovePushButton", .event = Event::Action, .handler = &MainWindow::PLRRemovePushButton_Action},
    {.control = "PLRSelectionPushButton", .event = Event::Action, .handler = &MainWindow::PLRSelectionPushButton_Action},
    {.control = "GamesListBox", .event = Event::CompareRows, .compare = &MainWindow::GamesListBox_CompareRows},
    {.control = "GamesListBox", .event = Event::CellBackgroundPaint, .paint = &MainWindow::GamesListBox_CellBackgroundPaint},
    {.control = "DeleteGamePushButton", .event = Event::Action, .handler = &MainWindow::DeleteGamePushButton_Action},
    {.control = "EditPushButton", .event = Event::Action, .handler = &MainWindow::EditPushButton_Action},
    {.control = "PrintSeasonPushButton", .event = Event::Action, .handler = &MainWindow::PrintSeasonPushButton_Action},
    // Batting Stats
    {.control = "BTGStatsListBox", .event = Event::CompareRows, .compare = &MainWindow::BTGStatsListBox_CompareRows},
    {.control = "BTGStatsListBox", .event = Event::CellBackgroundPaint, .paint = &MainWindow::BTGStatsListBox_CellBackgroundPaint},
    {.control = "BTGStatsPushButton", .event = Event::Action, .handler = &MainWindow::BTGStatsPushButton_Action},
    {.control = "BTGGameDatePopupMenu", .event = Event::Change, .handler = &MainWindow::BTGGameDatePopupMenu_Change},
    {.control = "BTGSubmitPushButton", .event = Event::Action, .handler = &MainWindow::BTGSubmitPushButton_Action},
    {.control = "SingleGameCheckBox", .event = Event::Action, .handler = &MainWindow::SingleGameCheckBox_Action},
    {.control = "AllGamesCheckBox", .event = Event::Action, .handler = &MainWindow::AllGamesCheckBox_Action},
    {.control = "PrintBatStatsPushButton", .event = Event::Action, .handler = &MainWindow::PrintBatStatsPushButton_Action},
    {.control = "BTGLoadPushButton", .event = Event::Action, .handler = &MainWindow::BTGLoadPushButton_Action},
    {.control = "BSDefPushButton", .event = Event::Action, .handler = &MainWindow::BSDefPushButton_Action},
    // Position Stats
    {.control = "PostionsCompleteCheckBox", .event = Event::Action, .handler = &MainWindow::PostionsCompleteCheckBox_Action},
    {.control = "PositonsSingleCheckBox", .event = Event::Action, .handler = &MainWindow::PositonsSingleCheckBox_Action},
    {.control = "PositionStatsPushButton", .event = Event::Action, .handler = &MainWindow::PositionStatsPushButton_Action},
    {.control = "PositionStatListBox", .event = Event::CompareRows, .compare = &MainWindow::PositionStatListBox_CompareRows},
    {.control = "PositionStatListBox", .event = Event::CellBackgroundPaint, .paint = &MainWindow::PositionStatListBox_CellBackgroundPaint},
    {.control = "PrintPosStatsPushButton", .event = Event::Action, .handler = &MainWindow::PrintPosStatsPushButton_Action},
    // Game Results
    {.control = "ResultsListBox", .event = Event::CompareRows, .compare = &MainWindow::ResultsListBox_CompareRows},
    {.control = "ResultsListBox", .event = Event::CellBackgroundPaint, .paint = &MainWindow::ResultsListBox_CellBackgroundPaint},
    {.control = "ResultsLoadPushButton", .event = Event::Action, .handler = &MainWindow::ResultsLoadPushButton_Action},
    {.control = "ResultsGameDatePopupMenu", .event = Event::Change, .handler = &MainWindow::ResultsGameDatePopupMenu_Change},
    {.control = "ResultsSavePushButton", .event = Event::Action, .handler = &MainWindow::ResultsSavePushButton_Action},
    {.control = "PrintResultsPushButton", .event = Event::Action, .handler = &MainWindow::PrintResultsPushButton_Action},
};
// clang-format on

// The page tables in page order (index 0: the window's own controls).
std::array<std::span<const ui::ControlSpec>, MainWindow::kPageCount + 1> pageTables()
{
    // Index 0 is the window's own table, so index k holds the controls of page k. buildControls
    // builds every entry, and resetTeamControls skips index 0.
    return {mainwindow::windowControls(),
            mainwindow::gameSetupControls(),
            mainwindow::playerInformationControls(),
            mainwindow::battingOrderControls(),
            mainwindow::positionsControls(),
            mainwindow::battingStatsControls(),
            mainwindow::positionStatsControls(),
            mainwindow::gameResultsControls()};
}

// Controls that belong to no team: the new-game entry keeps what the user
// last chose, whichever team is opened.
bool keepsStateAcrossTeams(const char* name)
{
    // These are the names of the new-game entry controls in the Game Setup table. They are
    // compared by content, so they must be spelt exactly as that table spells them.
    static const char* const kept[] = {
        "MonthPopupMenu",  "DayPopupMenu", "YearPopupMenu",     "HourPopupMenu",
        "MinutePopupMenu", "HVPopupMenu",  "OpponentEditField", "LocationEditField",
    };
    // This is a linear scan of the eight names. Any name not listed, including every control of
    // the other pages, is reset on a team switch.
    return std::any_of(std::begin(kept), std::end(kept),
                       [name](const char* k) { return qstrcmp(k, name) == 0; });
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : ui::FormWindow(QStringLiteral("MainWindow"), QStringLiteral("Diamondly"), kWindowSize, parent)
{
    // The window may be resized because eventFilter keeps the tab panel at fixed margins from all
    // four edges of the content area.
    setResizable(true);
    buildTabPanel();
    buildControls();
    bindControls();
    watchRemedies();
    watchTypedCounts();
    AddMenuHandlers();
}

MainWindow::~MainWindow() = default;

// The window's game-date popups, each with its page's game, remedy and
// emptying; the report pages' popups name none of them.
// clang-format off
constexpr std::array<MainWindow::GamePopup, MainWindow::kGameDatePopupCount> MainWindow::kGamePopups{{
    {.name = "PLRGameSelectionPopupMenu", .game = &MainWindow::attendanceGame,
     .remedy = &Remedies::gameSetup, .showNoGame = &MainWindow::showNoAttendanceGame},
    {.name = "PLRGameDatePopupMenu", .game = &MainWindow::battingOrderGame,
     .remedy = &Remedies::battingOrder, .showNoGame = &MainWindow::showNoBattingOrderGame},
    {.name = "POSGameDatePopupMenu", .game = &MainWindow::positionsGame,
     .remedy = &Remedies::positions, .showNoGame = &MainWindow::showNoPositionsGame},
    {.name = "BTGGameDatePopupMenu", .game = &MainWindow::battingEntryGame,
     .remedy = &Remedies::battingEntry, .showNoGame = &MainWindow::showNoBattingEntryGame},
    {.name = "STSGameDatePopupMenu"},
    {.name = "PositionstatDatePopupMenu"},
    {.name = "PositionGameLoadPopupMenu", .game = &MainWindow::positionsGame,
     .remedy = &Remedies::positions, .showNoGame = &MainWindow::showNoPositionsGame},
    {.name = "ResultsGameDatePopupMenu", .game = &MainWindow::resultsGame,
     .remedy = &Remedies::results, .showNoGame = &MainWindow::showNoResultsGame},
}};
// clang-format on

void MainWindow::watchRemedies()
{
    // The player card's remedy watches the player popup. Then each entry that has a remedy hands
    // its popup to that remedy in its own call, so the positions remedy is given both
    // POSGameDatePopupMenu and PositionGameLoadPopupMenu, one call each. The two report popups
    // name no remedy and are skipped.
    m_remedies.playerCard.watch({control<ui::PopupMenu>("CNTPopupMenu")});
    for (const GamePopup& popup : kGamePopups)
        if (popup.remedy)
            (m_remedies.*popup.remedy).watch({control<ui::PopupMenu>(popup.name)});
}

void MainWindow::buildTabPanel()
{
    // The panel is a child of the content area, placed at kTabPanelRect; eventFilter stretches it
    // later as the window grows or shrinks.
    m_tabPanel = new QWidget(content());
    m_tabPanel->setObjectName(QStringLiteral("TabPanel1"));
    m_tabPanel->setGeometry(kTabPanelRect);
    QFont font = m_tabPanel->font();
    font.setPixelSize(kTabPanelTextSize);
    m_tabPanel->setFont(font);

    // Back to front: the frame around the pages, the pages (covering the
    // whole panel, transparent), the tabs.
    auto* frame = new QFrame(m_tabPanel);
    frame->setObjectName(QStringLiteral("TabPanel1Frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    // This pointer is kept so that layoutTabPanel can place the frame under the tabs on every
    // resize.
    m_panelFrame = frame;

    m_pages = new QStackedWidget(m_tabPanel);
    m_pages->setObjectName(QStringLiteral("TabPanel1Pages"));
    // Pages are numbered 1 to kPageCount in their object names, but they sit at index 0 to
    // kPageCount − 1 in the stack. page() and currentPage() convert between the two.
    for (int k = 1; k <= kPageCount; ++k) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("TabPanel1Page%1").arg(k));
        page->setFont(QFont()); // controls size their own text
        m_pages->addWidget(page);
        // Each page is first sized to the panel's design size, before any layout runs.
        // layoutTabPanel resizes every page again to the panel's current size.
        page->resize(kTabPanelRect.size());
    }

    m_tabBar = new QTabBar(m_tabPanel);
    m_tabBar->setObjectName(QStringLiteral("TabPanel1Tabs"));
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    // Tabs are added in kPageCaptions order, so tab i shows stack index i, that is, page i + 1.
    for (const char* caption : kPageCaptions)
        m_tabBar->addTab(QString::fromLatin1(caption));
    m_tabBar->setCurrentIndex(0);
    m_pages->setCurrentIndex(0);
    // Both the tab bar and the stack start on index 0, Game Setup. This connection turns the stack
    // to each tab the user picks after that.
    connect(m_tabBar, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);

    // This lays the panel out once now. The two event filters installed next redo the layout on
    // each resize of the content area or the panel.
    layoutTabPanel();
    m_tabPanel->installEventFilter(this);
    content()->installEventFilter(this);
}

void MainWindow::layoutTabPanel()
{
    const QSize size = m_tabPanel->size();
    const QSize bar = m_tabBar->sizeHint();
    // The bar gets its preferred width, capped at the panel's width, and is centred. For example,
    // a bar 500 wide on a panel 692 wide starts at (692 − 500) / 2 = 96.
    const int barWidth = std::min(bar.width(), size.width());
    m_tabBar->setGeometry((size.width() - barWidth) / 2, 0, barWidth, bar.height());
    // The frame's top edge runs through the middle of the tabs, so the tabs straddle it, and the
    // frame fills the rest of the panel below.
    m_panelFrame->setGeometry(0, bar.height() / 2, size.width(), size.height() - bar.height() / 2);
    // The stack covers the whole panel, the tab strip included, and each page is resized to match
    // it.
    m_pages->setGeometry(0, 0, size.width(), size.height());
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->widget(i)->resize(size);
    // This keeps the tabs above the stack, which covers the same area.
    m_tabBar->raise();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only resize events get handled here. Every event still goes on to the base class filter, so
    // none is consumed.
    if (event->type() == QEvent::Resize) {
        if (watched == content()) {
            // The panel follows all four edges of the window.
            const QSize s = content()->size();
            // The width is the content width − (740 − 692), that is content − 48, and the height
            // is content − 57, neither going below 0. For a content area of 800 × 700, the panel
            // becomes 752 × 643.
            m_tabPanel->setGeometry(
                kTabPanelRect.left(), kTabPanelRect.top(),
                std::max(0, s.width() - (kWindowSize.width() - kTabPanelRect.width())),
                std::max(0, s.height() - (kWindowSize.height() - kTabPanelRect.height())));
        } else if (watched == m_tabPanel) {
            // A panel resize, including the one set just above, lays out the tabs, the frame and
            // the pages again.
            layoutTabPanel();
        }
    }
    return ui::FormWindow::eventFilter(watched, event);
}

void MainWindow::buildControls()
{
    // The target gives buildForm the content area, the pages in order and the panel's origin. Page
    // k goes at list index k − 1.
    ui::FormTarget target;
    target.window = content();
    for (int k = 1; k <= kPageCount; ++k)
        target.pages.append(page(k));
    target.pageOrigin = kTabPanelRect.topLeft();
    // Every table is built in pageTables order, including the window's own table at index 0.
    for (const auto& table : pageTables())
        ui::buildForm(target, table);

    // The batting-order lists are fetched by index from 1, and the position popups and labels by
    // index from 0. The accessors below check those same ranges.
    for (int i = 1; i <= kBattingOrderLists; ++i)
        m_boLists[i - 1] = ui::control<ui::ListBox>(this, QStringLiteral("BOListBox"), i);
    for (int i = 0; i < lineup::kPositionRows; ++i) {
        m_positionPopups[i] = ui::control<ui::PopupMenu>(this, QStringLiteral("PLRPopupMenu"), i);
        m_positionLabels[i] = ui::control<QLabel>(this, QStringLiteral("PLRStaticText"), i);
    }
}

// Each kBindings entry connects one event of one named control to its MainWindow member. A control
// may appear in several entries, as PLRImageWell does for Open and DropObject.
void MainWindow::bindControls() { ui::bindForm<MainWindow>(this, std::span<const B>(kBindings)); }

void MainWindow::AddMenuHandlers()
{
    // The About item of this window's menu bar runs the window's own About
    // action in place of the default one.
    ui::setMenuHandler(this, QStringLiteral("AppleAboutDiamondly"),
                       [this] { _AppleAboutDiamondly_Action(); });
}

QWidget* MainWindow::page(int pageIndex) const
{
    // Pages are numbered from 1, so 0, a negative number or any number past the stack's count
    // gives nullptr.
    if (pageIndex < 1 || pageIndex > m_pages->count())
        return nullptr;
    return m_pages->widget(pageIndex - 1);
}

// This turns the stack's zero-based index back into the one-based page number, so Game Setup is 1.
int MainWindow::currentPage() const { return m_pages->currentIndex() + 1; }

ui::ListBox* MainWindow::BOListBox(int index) const
{
    // An index out of range gives nullptr. Valid indices here run from 1 to kBattingOrderLists,
    // unlike the two position accessors below, which run from 0.
    return index >= 1 && index <= kBattingOrderLists ? m_boLists[index - 1] : nullptr;
}

ui::PopupMenu* MainWindow::PLRPopupMenu(int index) const
{
    return index >= 0 && index < lineup::kPositionRows ? m_positionPopups[index] : nullptr;
}

QLabel* MainWindow::PLRStaticText(int index) const
{
    return index >= 0 && index < lineup::kPositionRows ? m_positionLabels[index] : nullptr;
}

const std::array<const char*, MainWindow::kGameDatePopupCount>& MainWindow::gameDatePopupNames()
{
    // This array is built at compile time from kGamePopups, in the same order, so index i here and
    // in kGamePopups name the same popup.
    static constexpr std::array<const char*, kGameDatePopupCount> names = [] {
        std::array<const char*, kGameDatePopupCount> out{};
        std::ranges::transform(kGamePopups, out.begin(), &GamePopup::name);
        return out;
    }();
    return names;
}

namespace {

void fillGames(const MainWindow& window, const games::GameListing& games)
{
    // Every game-date popup that exists gets the same texts and ids, the report pages' popups
    // included. A popup that was not built is skipped.
    for (const char* name : MainWindow::gameDatePopupNames())
        if (auto* popup = window.control<ui::PopupMenu>(name))
            popup->refill(games.popupTexts, games.ids);

    if (auto* list = window.control<ui::ListBox>("GamesListBox")) {
        // The season list is emptied and refilled, with every column centred, no row chosen and
        // the view repainted.
        list->deleteAllRows();
        for (int c = 0; c < games::gamesList::kColumnCount; ++c)
            list->setColumnAlignment(c, Qt::AlignHCenter);
        list->addRows(games.rows);
        list->setListIndex(-1);
        list->viewport()->update();
    }
}

void fillPlayers(const MainWindow& window, const players::PlayerListing& players)
{
    if (auto* popup = window.control<ui::PopupMenu>("CNTPopupMenu"))
        popup->refill(players.names, players.ids);
}

} // namespace

void MainWindow::RebuildGameList()
{
    // A failed query leaves the list and the popups as they were.
    if (const auto games = games::listGames(Module1::db(), Module1::currentTeam())) {
        fillGames(*this, *games);
        // The listing is kept so that listGamesChangedElsewhere and forgetGamesNoLongerListed can
        // compare against it. No popup choice is put back here, unlike in
        // listGamesChangedElsewhere.
        m_listedGames = games->games;
        // The results popup chooses no game now.
        m_resultsGame.reset();
    }
}

void MainWindow::RefillPlayerPopup()
{
    // As with the games, a failed query leaves the popup as it was.
    if (const auto players = players::listPlayers(Module1::db(), Module1::currentTeam()))
        fillPlayers(*this, *players);
}

void MainWindow::showStoredPlayers(qint64 deletedPlayer, qint64 addedPlayer)
{
    // Attendance is told of both the deleted and the added player. The other pages are told only
    // of the deleted one, through a RosterChange whose other members keep their defaults.
    showStoredAttendance(deletedPlayer, addedPlayer);
    games::RosterChange change;
    change.deletedPlayer = deletedPlayer;
    showStoredGamePlayers(change);
}

void MainWindow::showStoredGamePlayers(const games::RosterChange& change)
{
    showStoredBattingOrder(change);
    showStoredPositions(change);
    showStoredEntryPlayers(change);
}

void MainWindow::listGamesChangedElsewhere()
{
    // A failed query leaves the list and the popups as they were.
    const auto games = games::listGames(Module1::db(), Module1::currentTeam());
    if (!games)
        return;
    // Which row each popup chooses again, decided on the listing it came from.
    std::array<int, kGameDatePopupCount> kept{};
    // The rows to keep must be worked out before fillGames runs. They need each popup's current
    // tag and the old listing in m_listedGames, and the refill and the assignment below replace
    // both.
    for (std::size_t i = 0; i < kGamePopups.size(); ++i) {
        const auto* popup = control<ui::PopupMenu>(kGamePopups[i].name);
        // A popup that was not built gets −1. Any negative result is left as fillGames left it.
        kept[i] = popup
            ? games::keptGameChoice(m_listedGames, games->games, popup->tag(), pageGame(kGamePopups[i]))
            : -1;
    }
    fillGames(*this, *games);
    m_listedGames = games->games;
    for (std::size_t i = 0; i < kGamePopups.size(); ++i) {
        auto* popup = control<ui::PopupMenu>(kGamePopups[i].name);
        if (popup && kept[i] >= 0) {
            // Chosen again as it was: no Change handler reads the page anew.
            const QSignalBlocker quiet(popup);
            popup->setListIndex(kept[i]);
        }
    }
    // This runs after m_listedGames holds the new listing, so pages whose game is missing from it
    // are emptied and remedies with no chosen game are settled.
    forgetGamesNoLongerListed();
}

const games::GameRef* MainWindow::pageGame(const GamePopup& popup) const
{
    // Report entries name no game function, so they give nullptr.
    return popup.game ? (this->*popup.game)() : nullptr;
}

namespace {

// The pointer points into the optional itself, so it is good only while that member holds the same
// game.
const games::GameRef* held(const std::optional<games::GameRef>& game) { return game ? &*game : nullptr; }

} // namespace

const games::GameRef* MainWindow::attendanceGame() const
{
    // The attendance game is a plain GameRef rather than an optional: an id of 0 or below counts
    // as no game.
    return m_attendanceGame.id > 0 ? &m_attendanceGame : nullptr;
}

const games::GameRef* MainWindow::battingOrderGame() const { return held(m_battingOrder.game); }

const games::GameRef* MainWindow::positionsGame() const { return held(m_positions.game); }

const games::GameRef* MainWindow::battingEntryGame() const { return held(m_battingEntryGame); }

const games::GameRef* MainWindow::resultsGame() const { return held(m_resultsGame); }

void MainWindow::showNoAttendanceGame()
{
    for (const char* name : {"PLRMasterListBox", "PLRSelectionListBox"})
        if (auto* list = control<ui::ListBox>(name))
            list->deleteAllRows();
    m_attendanceGame = {};
    m_attendanceLoaded.clear();
}

void MainWindow::showNoBattingOrderGame() { lineup::clearBattingOrderLists(*this, m_battingOrder); }

void MainWindow::showNoPositionsGame()
{
    lineup::hidePositionRows(*this, m_positions);
    lineup::clearPositionGrid(*this);
}

void MainWindow::showNoBattingEntryGame()
{
    // With no game there are no players to type a line for, so the player popup, the players
    // behind it and the count fields are all emptied.
    if (auto* players = control<ui::PopupMenu>("BTGPlayerPopupMenu"))
        players->deleteAllRows();
    m_battingEntryGame.reset();
    m_entryPlayers.clear();
    resetCountFields();
}

void MainWindow::showNoResultsGame()
{
    // The score fields go back to their table value of "0".
    m_resultsGame.reset();
    for (const char* name : {"ResultsOurScoreEditField", "ResultsThemScoreEditField"})
        if (auto* field = control<QLineEdit>(name))
            field->setText(QStringLiteral("0"));
}

void MainWindow::forgetGamesNoLongerListed()
{
    // A page is known by its remedy: each entry names all three of its
    // page's game, remedy and showNoGame (a report page none), and the
    // popups of one remedy name the same game and showNoGame.
    static_assert(std::ranges::all_of(kGamePopups, [](const GamePopup& p) {
        // This checks the rule above at compile time. Each entry has all three of game, remedy and
        // showNoGame, or none of them, and any two entries with the same remedy agree on game and
        // showNoGame. An added popup that breaks this rule stops the build.
        return !p.game == !p.remedy && !p.game == !p.showNoGame
            && std::ranges::all_of(kGamePopups, [&p](const GamePopup& q) {
                   return q.remedy != p.remedy || (q.game == p.game && q.showNoGame == p.showNoGame);
               });
    }));
    // Whether an entry before the `i`th belongs to the same page.
    const auto pageSeenBefore = [](std::size_t i) {
        // This is a linear search of the entries before i. The positions remedy is on two entries,
        // so PositionGameLoadPopupMenu finds POSGameDatePopupMenu before it and is skipped, and
        // showNoPositionsGame runs at most once.
        return std::any_of(kGamePopups.begin(), kGamePopups.begin() + std::ptrdiff_t(i),
                           [&](const GamePopup& p) { return p.remedy == kGamePopups[i].remedy; });
    };
    for (std::size_t i = 0; i < kGamePopups.size(); ++i) {
        const GamePopup& popup = kGamePopups[i];
        if (!popup.showNoGame || pageSeenBefore(i))
            continue; // a report page, or a page already seen to
        const games::GameRef* game = pageGame(popup);
        // A page is emptied only when it holds a game that the new listing lacks. A page holding
        // no game is left alone.
        if (game && !games::stillListed(m_listedGames, *game))
            (this->*popup.showNoGame)();
    }
    if (m_loadedLine && !games::stillListed(m_listedGames, m_loadedLine->game)) {
        // The line loaded in the count fields is of no game now: its counts
        // go, unless the user has chosen another line to type them for.
        if (chosenEntryPlayer())
            m_loadedLine.reset();
        else
            resetCountFields();
    }
    // Nothing is owed for a game no longer chosen in any popup of its page.
    const auto chosen = [this](const GamePopup& popup) {
        // A popup counts as choosing a game only when it was built and has a row selected.
        const auto* menu = control<ui::PopupMenu>(popup.name);
        return menu && menu->listIndex() >= 0;
    };
    for (const GamePopup& popup : kGamePopups) {
        // A remedy is settled only if none of its popups chooses a row, so for positions both
        // popups must be unchosen. The loop visits every entry, so a remedy shared by two entries
        // gets settle() once for each entry.
        if (popup.remedy && std::ranges::none_of(kGamePopups, [&](const GamePopup& other) {
                return other.remedy == popup.remedy && chosen(other);
            }))
            (m_remedies.*popup.remedy).settle();
    }
}

MainWindow::ChosenGame MainWindow::readChosenGame(data::Database& db, const ui::PopupMenu& popup,
                                                  const QString& readFailed, ui::PageRemedy* remedy)
{
    using Outcome = ChosenGame::Outcome;
    // With no row chosen, the result is the default ChosenGame, carrying no game.
    if (popup.listIndex() < 0)
        return {};
    // why starts at NoGame, so a failed lookup that leaves why untouched is treated as an item
    // naming no game.
    games::GameNotFound why = games::GameNotFound::NoGame;
    std::optional<games::GameRef> game =
        games::findGame(db, Module1::currentTeam(), popup.text(), popup.tag(), &why);
    if (game)
        return {Outcome::Found, std::move(game)};
    switch (why) {
    case games::GameNotFound::NoGame:
        // An item without a rowid names a game by its date alone: no game
        // there is nothing to show.
        return {Outcome::Moved, std::nullopt};
    case games::GameNotFound::Changed:
        // The item's rowid is no longer a game of the team at its date:
        // said, and the games listed anew.
        ui::MsgBox(games::gameChangedSinceListedMessage());
        listGamesChangedElsewhere();
        return {Outcome::Moved, std::nullopt};
    case games::GameNotFound::Failed:
        break;
    }
    // A query failed: nothing was read, and the same game chosen again
    // reads it.
    ui::MsgBox(readFailed);
    // The remedy may be null, and then nothing is owed.
    if (remedy)
        remedy->owe();
    return {Outcome::Unread, std::nullopt};
}

QString MainWindow::noGameMessage(const ui::PageRemedy& remedy, const ui::PopupMenu& popup,
                                         const QString& notRead, const QString& selectGame)
{
    // The not-read text is used only while the remedy owes and a row is chosen. With an owing
    // remedy but no chosen row, the user is told to select a game.
    return remedy.owes() && popup.listIndex() >= 0 ? notRead : selectGame;
}

bool MainWindow::followsPlayers(const games::GameRef* game, qint64 gameId)
{
    // A gameId of 0 accepts any held game; otherwise the held game must be that one, and its id
    // must be positive. requireGame, a database query, runs last, so it is reached only after the
    // cheaper checks pass.
    return game && game->id > 0 && (gameId == 0 || game->id == gameId)
        && games::requireGame(Module1::db(), *game).ok();
}

bool MainWindow::loadTeam(const QString& team)
{
    // Both listings are read before anything changes. If either query fails, the current team, the
    // controls and the page state stay as they were, and false is returned.
    const auto games = games::listGames(Module1::db(), team);
    const auto players = players::listPlayers(Module1::db(), team);
    if (!games || !players)
        return false;
    // The new team is set only after both reads succeed. Then the pages are cleared and filled
    // from the listings already read.
    Module1::setCurrentTeam(team);
    resetTeamControls();
    fillGames(*this, *games);
    m_listedGames = games->games;
    fillPlayers(*this, *players);
    fitInningListsToTeam();
    return true;
}

void MainWindow::resetTeamControls()
{
    const auto tables = pageTables();
    // The loop starts at 1, so the window's own table at index 0 is never reset. Each control is
    // looked up by name and index, and one that is not found is skipped.
    for (std::size_t k = 1; k < tables.size(); ++k) {
        for (const ui::ControlSpec& entry : tables[k]) {
            if (keepsStateAcrossTeams(entry.name))
                continue;
            if (QWidget* w = ui::findControl(this, QString::fromLatin1(entry.name), entry.index))
                ui::resetControl(w, entry);
        }
    }
    // The card's label reads "Player Name" again, and the card shows no
    // player until one is picked, so neither "Save Changes" nor "Delete" has
    // a player to work on.
    players::forgetLoadedPlayer(this);
    // No page holds a game, or a line, of the team shown before.
    m_battingOrder = {};
    m_positions = {};
    m_listedGames.clear();
    m_attendanceGame = {};
    m_attendanceLoaded.clear();
    m_battingEntryGame.reset();
    m_entryPlayers.clear();
    m_resultsGame.reset();
    m_keptCounts = {};
    m_loadedLine.reset();
    m_remedies = {}; // nothing is owed of the team shown before
}

MainWindow* mainWindow()
{
    // QPointer goes null once the window is deleted, which WA_DeleteOnClose does when the window
    // closes. So the next call makes a new window rather than returning a dangling pointer.
    static QPointer<MainWindow> window;
    if (!window) {
        window = new MainWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    return window;
}
