#pragma once

#include "games/attendance_model.h"
#include "games/games_model.h"
#include "lineup/lineup_pages.h"
#include "players/player_model.h"
#include "stats/batting/batting_stats_model.h"
#include "ui/form.h"
#include "ui/form_window.h"
#include "ui/page_remedy.h"

#include <array>

class QLabel;
class QMimeData;
class QPainter;
class QStackedWidget;
class QTabBar;
class QTreeWidgetItem;

namespace ui {
class ListBox;
class PopupMenu;
} // namespace ui

// The window in which the coach works on the opened team: the tab panel
// "TabPanel1" with its seven pages and every control on them. Each control
// event the program answers runs one overridable member named after the control
// and the event; their bodies live with the subsystem that owns the page.
class MainWindow : public ui::FormWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Pages of the tab panel, counted from 1 ("Game Setup") to 7 ("Game Results").
    static constexpr int kPageCount = 7;
    QWidget* tabPanel() const { return m_tabPanel; }
    QTabBar* tabBar() const { return m_tabBar; }
    QWidget* page(int pageIndex) const; // 1..7, nullptr outside
    int currentPage() const;            // 1..7

    // A control of the window by name (nullptr when it has none of that kind).
    template <class T> T* control(const char* name) const
    {
        return ui::control<T>(this, QString::fromLatin1(name));
    }

    // The control arrays; nullptr for an index outside the array.
    static constexpr int kBattingOrderLists = data::kInnings; // BOListBox 1..9, one per inning
    // PLRPopupMenu, PLRStaticText 0..lineup::kPositionRows - 1
    ui::ListBox* BOListBox(int index) const;
    ui::PopupMenu* PLRPopupMenu(int index) const;
    QLabel* PLRStaticText(int index) const;

    // Refills the games list and the eight game-date popups with the games of
    // the current team, earliest first, nothing selected, no Change handler
    // run. Each popup item carries its game's rowid as item data; each list
    // row carries it in hidden column 3. Expects Module1::db() connected.
    void RebuildGameList();
    // Refills the player selector with the current team's players, in table
    // order, nothing selected; each item carries the player's rowid.
    // Expects Module1::db() connected.
    void RefillPlayerPopup();
    // The player the card's selector chose is no longer the one it lists:
    // found deleted by another program (his Player row gone) when he was
    // chosen, saved or deleted, or, when he was chosen, his row holding
    // another name or team (renamed, or his number given to a new player).
    // The players are listed anew (RefillPlayerPopup, nothing chosen; a
    // failed read leaves the selector as it is), the card shows nobody (no
    // player loaded, the default picture) and owes no read, and the coach is
    // told `refusal`'s message once. Save Changes and Delete then answer as
    // with no player chosen. Connects by itself.
    void showPlayersListedAnew(const data::Result& refusal);
    // Makes `team` the current team and shows it: every team-dependent
    // control back in its design state, then the games and players of the
    // team filled in. Reads before it changes anything: false (and nothing
    // changed, the current team included) when the database could not be read.
    // Expects Module1::db() connected.
    bool loadTeam(const QString& team);
    // After this window added (`addedPlayer`) or deleted (`deletedPlayer`)
    // a player of the team (0 for none), which may touch every game: every page that shows
    // a game's players (Game Setup's two lists, the batting order, the
    // positions, the batting line's player popup) reads them again and shows
    // them as stored, with the same game chosen, keeping what the user
    // arranged there and has not saved, so that its save stores what it
    // shows. A page is read again only while the rows it loaded are still
    // stored as it loaded them, but for the deleted player's: a page whose
    // game or rows another copy of the program changed, or whose read fails,
    // is left as it is, for its save to say so. The batting line's count
    // fields go back to "0" when they show the deleted player's line.
    // Expects Module1::db() connected.
    void showStoredPlayers(qint64 deletedPlayer = 0, qint64 addedPlayer = 0);
    // Lists the games anew after another program changed them (a game chosen
    // or listed was found moved or deleted): the games list and the eight
    // popups are refilled as RebuildGameList refills them, and then each
    // popup whose game is still listed as its page loaded it (or, where its
    // page holds no game, as it was listed) chooses it again, no Change
    // handler run: its page keeps what it shows and what the user has not
    // saved, and its save stores that. A page whose game is gone or changed
    // shows nothing of it, as with no game chosen, and a page none of whose
    // popups keeps a choice owes no read. Games the user himself added,
    // changed or deleted are listed by RebuildGameList. Expects Module1::db()
    // connected.
    void listGamesChangedElsewhere();

    // What reading the game a page's game-date popup has chosen came to.
    struct ChosenGame {
        enum class Outcome {
            Found,      // `game` is the game as stored now
            NoneChosen, // the popup has nothing chosen
            Moved,      // another program moved or deleted it since it was listed
            Unread,     // its Games row (or the file) could not be read
        };
        Outcome outcome = Outcome::NoneChosen;
        std::optional<games::GameRef> game; // Found only
        explicit operator bool() const { return game.has_value(); }
    };
    // The one read of the game a page's game-date popup has chosen, for
    // every page, report pages and printouts included: one query of the
    // game. It says what the coach must know, once: nothing when none is
    // chosen; when another program moved or deleted the game,
    // games::gameChangedSinceListedMessage() (the games are then listed
    // anew, listGamesChangedElsewhere), and nothing for an item without a
    // rowid whose date no game has (Moved all the same: nothing to show);
    // when it could not be read, `readFailed`,
    // the page's own text, and the page's `remedy` (when it has one) owes
    // the read, so that the same game chosen again reads it. A page whose
    // button reads the game each time (a report, a printout) passes none.
    ChosenGame readChosenGame(data::Database& db, const ui::PopupMenu& popup, const QString& readFailed,
                              ui::PageRemedy* remedy = nullptr);

    // What each page owes the coach after a refusal or a failed read, one
    // remedy per page, which every game (or player) popup of the page asks:
    // a page's whole remedy is decided through its entry here.
    struct Remedies {
        ui::PageRemedy gameSetup;    // PLRGameSelectionPopupMenu
        ui::PageRemedy playerCard;   // CNTPopupMenu
        ui::PageRemedy battingOrder; // PLRGameDatePopupMenu
        ui::PageRemedy positions;    // POSGameDatePopupMenu and PositionGameLoadPopupMenu
        ui::PageRemedy battingEntry; // BTGGameDatePopupMenu (the batting-line entry)
        ui::PageRemedy results;      // ResultsGameDatePopupMenu
    };
    Remedies& remedies() { return m_remedies; }
    const Remedies& remedies() const { return m_remedies; }
    // What a save whose page holds no game tells the coach: `notRead` (the
    // page's text naming the remedy) while the page owes the read of the
    // game its popup still has chosen, otherwise `selectGame`.
    static QString noGameMessage(const ui::PageRemedy& remedy, const ui::PopupMenu& popup,
                                 const QString& notRead, const QString& selectGame);
    // Puts every control that shows something of a team back into its state
    // at creation (player card, attendance and lineup lists, position rows,
    // statistics fields and tables, results). The new-game entry keeps what
    // the user chose.
    void resetTeamControls();

    // The card the "Player Information" page shows, every field as it was
    // loaded (not as typed since); rowid 0 while it shows none.
    const players::PlayerCard& loadedCard() const { return m_loadedCard; }
    void setLoadedCard(const players::PlayerCard& card) { m_loadedCard = card; }
    // The JPEG bytes of the photo the card's well shows: the stored photo
    // loaded with the card, or the one dropped since; nullopt while the well
    // shows a picture that has no bytes of its own (the default picture).
    const std::optional<QByteArray>& wellPhoto() const { return m_wellPhoto; }
    void setWellPhoto(std::optional<QByteArray> bytes) { m_wellPhoto = std::move(bytes); }

    // The eight game-date popups, in the order they are emptied.
    static constexpr std::size_t kGameDatePopupCount = 8;
    static const std::array<const char*, kGameDatePopupCount>& gameDatePopupNames();

    // Registers the window's menu actions with the menu bar's items.
    void AddMenuHandlers();

    // ---- Handlers -------------------------------------------------------
    // Lineup: batting order and positions (src/lineup/lineup_handlers.cpp)
    virtual void POSGameDatePopupMenu_Change();
    virtual void PLRGameDatePopupMenu_Change();
    virtual bool BOListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell, int row,
                                               int column);
    virtual void PLRSavePushButton_Action();
    virtual void MultiInningCheckBox_Action();
    virtual bool PositonsListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell,
                                                     int row, int column);
    virtual void POSInningPopupMenu_Change();
    virtual void POSSavePushButton_Action();
    virtual void PrintBOPushButton_Action();
    virtual void PrintPositionPushButton_Action();
    virtual void PositionGameLoadPopupMenu_Change();
    // After a team is opened: the inning lists 2 up to the team's innings
    // follow MultiInningCheckBox, the lists above them are hidden and
    // disabled. Reads the innings through Module1::db(), open or not
    // (src/lineup/lineup_handlers.cpp).
    void fitInningListsToTeam();

    // Players (src/players/player_card_handlers.cpp)
    virtual void CNTPopupMenu_Change();
    virtual void CNTSavePushButton_Action();
    virtual void AddPlayerPushButton_Action();
    virtual void PLRDeletePushButton_Action();
    virtual void PLRImageWell_Open();
    virtual void PLRImageWell_DropObject(QWidget& sender, const QMimeData& data, Qt::DropAction action);

    // Games: schedule and attendance (src/games/game_setup_handlers.cpp)
    virtual void GamePushButton_Action();
    virtual bool PLRMasterListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell,
                                                      int row, int column);
    virtual bool PLRSelectionListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell,
                                                         int row, int column);
    virtual void PLRSelectionListBox_DropObject(QWidget& sender, const QMimeData& data,
                                                Qt::DropAction action);
    virtual void PLRSelectionListBox_Open();
    virtual void PLRAddPushButton_Action();
    virtual void PLRGameSelectionPopupMenu_Change();
    virtual void PLRRemovePushButton_Action();
    virtual void PLRSelectionPushButton_Action();
    virtual bool GamesListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                          const QTreeWidgetItem& b, int column, int& order);
    virtual bool GamesListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell,
                                                  int row, int column);
    virtual void DeleteGamePushButton_Action();
    virtual void EditPushButton_Action();

    // Games: results (src/games/game_results_handlers.cpp)
    virtual bool ResultsListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                            const QTreeWidgetItem& b, int column, int& order);
    virtual bool ResultsListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell,
                                                    int row, int column);
    virtual void ResultsLoadPushButton_Action();
    virtual void ResultsGameDatePopupMenu_Change();
    virtual void ResultsSavePushButton_Action();

    // Games: printouts (src/games/games_print_handlers.cpp)
    virtual void PrintSeasonPushButton_Action();
    virtual void PrintResultsPushButton_Action();

    // Batting statistics (src/stats/batting/batting_stats_handlers.cpp)
    virtual bool BTGStatsListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                             const QTreeWidgetItem& b, int column, int& order);
    virtual bool BTGStatsListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell,
                                                     int row, int column);
    virtual void BTGStatsPushButton_Action();
    virtual void BTGGameDatePopupMenu_Change();
    virtual void BTGSubmitPushButton_Action();
    virtual void PrintBatStatsPushButton_Action();
    virtual void BTGLoadPushButton_Action();
    virtual void BSDefPushButton_Action();
    virtual void SingleGameCheckBox_Action();
    virtual void AllGamesCheckBox_Action();

    // Position statistics (src/stats/positions/position_stats_handlers.cpp)
    virtual void PostionsCompleteCheckBox_Action();
    virtual void PositonsSingleCheckBox_Action();
    virtual void PositionStatsPushButton_Action();
    virtual bool PositionStatListBox_CompareRows(ui::ListBox& sender, const QTreeWidgetItem& a,
                                                 const QTreeWidgetItem& b, int column, int& order);
    virtual bool PositionStatListBox_CellBackgroundPaint(ui::ListBox& sender, QPainter& g, const QRect& cell,
                                                         int row, int column);
    virtual void PrintPosStatsPushButton_Action();

    // Season summary window toggles (src/stats/positions/stats_window_handlers.cpp)
    virtual void ViewPushButton_Action();
    virtual void ViewPushButton2_Action();

    // The About item (src/ui/main_window/main_window_actions_handlers.cpp)
    virtual bool _AppleAboutDiamondly_Action();

private:
    void buildTabPanel();
    void buildControls();
    void bindControls();
    // One game-date popup and the page it chooses the game of. A page with
    // two popups (Positions) has an entry for each, naming the same game,
    // remedy and showNoGame. A report page (Batting Stats' and Position
    // Stats' reports) reads its game each time: it holds none, owes nothing
    // and has nothing to empty, so its entry names the popup alone.
    struct GamePopup {
        const char* name = nullptr;
        // The game the page holds, as it loaded it; nullptr when it holds none.
        const games::GameRef* (MainWindow::*game)() const = nullptr;
        ui::PageRemedy Remedies::*remedy = nullptr;
        // Leaves the page showing nothing of its game, as with none chosen.
        void (MainWindow::*showNoGame)() = nullptr;
    };
    // Every game-date popup of the window, in gameDatePopupNames() order.
    static const std::array<GamePopup, kGameDatePopupCount> kGamePopups;
    // The game the page of `popup` holds, as it loaded it; nullptr when it
    // holds none (a report page holds none).
    const games::GameRef* pageGame(const GamePopup& popup) const;
    const games::GameRef* attendanceGame() const;
    const games::GameRef* battingOrderGame() const;
    const games::GameRef* positionsGame() const;
    const games::GameRef* battingEntryGame() const;
    const games::GameRef* resultsGame() const;
    void showNoAttendanceGame();
    void showNoBattingOrderGame();
    void showNoPositionsGame();
    void showNoBattingEntryGame();
    void showNoResultsGame();
    // Lets each page's popups ask the page's remedy.
    void watchRemedies();
    // After the games were listed anew for another program's change: each
    // page whose game is no longer listed as it loaded it shows nothing of
    // it, as with no game chosen; a page none of whose popups has a game
    // chosen owes no read.
    void forgetGamesNoLongerListed();
    // Notes `event` on the batting-line entry's remedy: it then owes what
    // stats::repairAfter says, or nothing
    // (src/stats/batting/batting_stats_handlers.cpp).
    void noteEntryEvent(stats::EntryEvent event);
    // Lets a count field the user types into stand for its text again
    // (src/stats/batting/batting_stats_handlers.cpp).
    void watchTypedCounts();
    // Whether a page showing `game` follows a change of game `gameId`'s
    // players (0: any game's): it shows that game, and the game is still
    // stored as the page loaded it.
    static bool followsPlayers(const games::GameRef* game, qint64 gameId);
    // showStoredPlayers for the pages other than Game Setup's lists (which
    // the attendance save fills itself), after `change`: for an attendance
    // save, the pages showing its game compare what they loaded with the
    // rows the save replaced.
    void showStoredGamePlayers(const games::RosterChange& change);
    // showStoredPlayers for each page, in the file of its handlers.
    void showStoredAttendance(qint64 deletedPlayer, qint64 addedPlayer);
    void showStoredBattingOrder(const games::RosterChange& change);
    void showStoredPositions(const games::RosterChange& change);
    void showStoredEntryPlayers(const games::RosterChange& change);
    // The player chosen in the batting-line entry's player popup, as it was
    // listed; nullopt when none is.
    std::optional<stats::GamePlayer> chosenEntryPlayer() const;
    // The batting line's count fields back to "0", standing for nothing
    // loaded (as after a save).
    void resetCountFields();
    void layoutTabPanel();
    bool eventFilter(QObject* watched, QEvent* event) override;

    players::PlayerCard m_loadedCard;
    std::optional<QByteArray> m_wellPhoto;
    // The game whose players the batting-line entry's player popup lists, as
    // it was found when it was chosen; nullopt while the popup lists none.
    // "Load" reads and "Submit" writes that game only.
    std::optional<games::GameRef> m_battingEntryGame;
    // The players that popup lists, item by item, as they were read: a
    // player whose Player row was gone is submitted as one.
    QList<stats::GamePlayer> m_entryPlayers;
    // The game chosen on the "Game Results" page, as it was found when it
    // was chosen; nullopt while none is (or it could not be found). "Save"
    // stores the score of that game only.
    std::optional<games::GameRef> m_resultsGame;
    // The batting-line count fields that stand for the stored count of the
    // line "Submit" writes, whichever game and player that is: those "Load"
    // left empty because it could not show their counts, until the user
    // types into them or the fields are filled or reset again.
    stats::KeptCounts m_keptCounts{};
    // The line "Load" put into the count fields, until they are reset.
    std::optional<stats::LoadedLine> m_loadedLine;
    Remedies m_remedies;

    QWidget* m_tabPanel = nullptr;
    QTabBar* m_tabBar = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_panelFrame = nullptr;
    std::array<ui::ListBox*, kBattingOrderLists> m_boLists{};
    std::array<ui::PopupMenu*, lineup::kPositionRows> m_positionPopups{};
    std::array<QLabel*, lineup::kPositionRows> m_positionLabels{};
    // The games the games list shows, each as it was listed (every stored
    // field with its rowid): "Delete" and "Edit" act on the game of the
    // chosen row only while its row still is that game. Filled with the list.
    QList<games::GameRef> m_listedGames;
    // The game whose players the attendance lists show; id 0 while they show
    // no game's (none chosen yet, or its players could not be read).
    games::GameRef m_attendanceGame;
    // The game's Attendance rows as the lists were loaded with them: what
    // their save checks is still stored so.
    QList<games::Listing> m_attendanceLoaded;
    // What the "Batting Order" and "Positions" pages show, as they loaded it
    // (src/lineup/lineup_handlers.cpp, positions_handlers.cpp).
    lineup::BattingOrderPage m_battingOrder;
    lineup::PositionsPage m_positions;
};

// The one main window: built hidden on first use, and built anew (hidden,
// every control in its design state) after the user has closed it.
MainWindow* mainWindow();
