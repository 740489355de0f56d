/*
 * Building blocks for benchmark steps in two families. Real runs drive the program's own windows
 * and fail when it reports any message. Floors redo the same visible work with bare Qt classes and
 * SQL, to give a lower bound to compare against. A floor Step holds a FloorState shared across its
 * runs: run 0 copies the controls' items and records the printout's drawing, and every run after
 * reuses them. Save floors open their own connection per run and apply the given statements inside
 * one transaction.
 */
#include "steps.h"

#include "app/team_mgr_window.h"
#include "print/painter_canvas.h"
#include "print/recording_canvas.h"
#include "ui/form.h"
#include "ui/list_box.h"
#include "ui/main_window/main_window.h"
#include "ui/print_job.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>

#include <memory>

namespace bench {

namespace {

// The page layout is in points: a 36-point margin on each side of a portrait letter page.
std::unique_ptr<QPdfWriter> letterPdf(const QString& file)
{
    auto pdf = std::make_unique<QPdfWriter>(file);
    pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                   QMarginsF(36, 36, 36, 36), QPageLayout::Point));
    return pdf;
}

} // namespace

bool quiet(Context& ctx)
{
    // Any message since the step began turns into a failure, joined with " | ".
    if (ctx.messages.isEmpty())
        return true;
    ctx.failure = QStringLiteral("the program said: ") + ctx.messages.join(QStringLiteral(" | "));
    return false;
}

QWidget* findControl(const QString& name)
{
    // "Name(3)" gives base "Name" and index 3; any other name keeps index -1.
    static const QRegularExpression member(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    QString base = name;
    int index = -1;
    if (const auto m = member.match(name); m.hasMatch()) {
        base = m.captured(1);
        index = m.captured(2).toInt();
    }
    // Top-level widgets are searched in the order Qt lists them, and the first match wins.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (QWidget* w = ui::findControl(top, base, index))
            return w;
    }
    return nullptr;
}

bool openLargeTeam(Context& ctx)
{
    ui::ListBox* list = ctx.manager->teamsListBox();
    int row = -1;
    // Matches the first row whose first cell equals the team's name.
    for (int i = 0; i < list->rowCount() && row < 0; ++i)
        if (list->cell(i, 0) == ctx.team)
            row = i;
    if (row < 0) {
        ctx.failure = QStringLiteral("the large team is not listed in the Team Manager");
        return false;
    }
    list->setListIndex(row);
    // Run with the list's current row set to the team, so the handler opens that team.
    ctx.manager->OpenTeamPushButton_Action();
    return quiet(ctx);
}

Step printRun(void (MainWindow::*handler)())
{
    return [handler](Context& ctx) {
        // The run number in the file name keeps runs from reusing one another's file.
        const QString file = QDir(ctx.scratch).filePath(QStringLiteral("printout-%1.pdf").arg(ctx.run));
        // For the handler's duration, every print request is answered with a canvas over this PDF
        // writer instead of a dialog.
        ui::setPrintDialogHook(
            [file](const QString&) { return std::make_unique<print::PainterCanvas>(letterPdf(file)); });
        (ctx.window->*handler)();
        // The hook is cleared again so later steps get the normal dialog path.
        ui::setPrintDialogHook({});
        if (!quiet(ctx))
            return false;
        const bool written = QFileInfo(file).size() > 0;
        // Only whether something was written is checked; the file is then removed so the scratch
        // folder does not grow.
        QFile::remove(file);
        if (!written)
            ctx.failure = QStringLiteral("the printout wrote no PDF");
        return written;
    };
}

// The team name as the single positional bind value.
QVariantList teamValue(const Context& ctx) { return {ctx.team}; }

namespace {

// The items of one control, and the plain widget the floor puts them into.
struct PlainCopy {
    // One QStringList per item: a popup item has one cell, and a tree row has one cell per column.
    QList<QStringList> rows; // a popup's items have one cell
    std::unique_ptr<QComboBox> combo;
    std::unique_ptr<QTreeWidget> tree;
};

struct FloorState {
    std::vector<PlainCopy> copies;
    // The printout's drawing recorded at run 0; null when the floor has no printout.
    std::shared_ptr<const QList<print::DrawOp>> texts;
};

QString floorConnection()
{
    // The static initializer registers the SQLite connection once, on first use; every later call
    // returns the name without adding it again.
    static const QString name = [] {
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-floor"));
        return QStringLiteral("bench-floor");
    }();
    return name;
}

// The floor's connection to the file, opened; closed when it goes.
class FloorConnection {
public:
    explicit FloorConnection(const QString& file)
        : m_db(QSqlDatabase::database(floorConnection(), false))
    {
        m_db.setDatabaseName(file);
        m_open = m_db.open();
    }
    // Closing in the destructor ties the connection's lifetime to the scope; copying is deleted so
    // it is closed exactly once.
    ~FloorConnection() { m_db.close(); }
    FloorConnection(const FloorConnection&) = delete;
    FloorConnection& operator=(const FloorConnection&) = delete;
    bool isOpen() const { return m_open; }
    QSqlDatabase& db() { return m_db; }

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

bool prime(const FloorSpec& floorDef, FloorState& state, Context& ctx)
{
    // Emptied first, so priming again starts from nothing.
    state.copies.clear();
    state.texts.reset();
    for (const QString& name : floorDef.controls) {
        QWidget* w = findControl(name);
        PlainCopy copy;
        // A name that is not found gives nullptr, which fails both casts and ends in the failure
        // below.
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                copy.rows.append({c->itemText(i)});
            copy.combo = std::make_unique<QComboBox>();
        } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
            // Only top-level items are copied, with every column's text.
            for (int i = 0; i < t->topLevelItemCount(); ++i) {
                QStringList cells;
                for (int c = 0; c < t->columnCount(); ++c)
                    cells << t->topLevelItem(i)->text(c);
                copy.rows.append(cells);
            }
            copy.tree = std::make_unique<QTreeWidget>();
            copy.tree->setColumnCount(t->columnCount());
        } else {
            ctx.failure = QStringLiteral("no popup or list named %1").arg(name);
            return false;
        }
        state.copies.push_back(std::move(copy));
    }
    if (floorDef.printout) {
        // A pointer to a pointer, so that the hook, which is copied into the print job, can store
        // the ops where prime reads them afterwards; if several canvases are made, the last one
        // wins.
        auto recording = std::make_shared<std::shared_ptr<const QList<print::DrawOp>>>();
        ui::setPrintDialogHook([recording](const QString&) {
            auto canvas = std::make_unique<print::RecordingCanvas>();
            *recording = canvas->sharedOps();
            return canvas;
        });
        (ctx.window->*floorDef.printout)();
        ui::setPrintDialogHook({});
        if (!quiet(ctx))
            return false;
        if (!*recording || (*recording)->isEmpty()) {
            ctx.failure = QStringLiteral("the printout drew nothing");
            return false;
        }
        // Kept so later runs can draw the same texts without running the program's printout again.
        state.texts = *recording;
    }
    return true;
}

bool readRows(const FloorSpec& floorDef, Context& ctx)
{
    FloorConnection connection(ctx.databaseFile);
    if (!connection.isOpen()) {
        ctx.failure = QStringLiteral("the floor could not open the file");
        return false;
    }
    QSqlDatabase& db = connection.db();
    bool ok = true;
    {
        QList<QVariantList> rows;
        // Stops at the first failing query; values are bound by position in the order the Query's
        // function returns them.
        for (const Query& q : floorDef.queries) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            query.prepare(q.sql);
            if (q.values)
                for (const QVariant& v : q.values(ctx))
                    query.addBindValue(v);
            if (!query.exec()) {
                ctx.failure = QStringLiteral("floor query failed: %1").arg(q.sql);
                ok = false;
                break;
            }
            // Every column of every row is read, to match the reading the real run does.
            const int columns = query.record().count();
            while (query.next()) {
                QVariantList row;
                row.reserve(columns);
                for (int c = 0; c < columns; ++c)
                    row.append(query.value(c));
                rows.append(row);
            }
        }
    }
    return ok;
}

void fillPlain(FloorState& state)
{
    for (PlainCopy& copy : state.copies) {
        if (copy.combo) {
            QStringList texts;
            texts.reserve(copy.rows.size());
            for (const QStringList& row : std::as_const(copy.rows))
                texts.append(row.value(0));
            // Each run clears the plain widget before adding all rows in one call, so items never
            // accumulate across runs.
            copy.combo->clear();
            copy.combo->addItems(texts);
        } else {
            QList<QTreeWidgetItem*> items;
            items.reserve(copy.rows.size());
            for (const QStringList& row : std::as_const(copy.rows))
                items.append(new QTreeWidgetItem(row));
            copy.tree->clear();
            copy.tree->addTopLevelItems(items);
        }
    }
}

QFont plainFont(const print::TextStyle& style)
{
    QFont font;
    if (!style.family.isEmpty())
        font.setFamily(style.family);
    // Rounded pixel size, never below 1; for example, 0.4 rounds to 0 and becomes 1.
    font.setPixelSize(qMax(1, qRound(style.size)));
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

bool drawTexts(const FloorState& state, Context& ctx)
{
    const QString file = QDir(ctx.scratch).filePath(QStringLiteral("floor-%1.pdf").arg(ctx.run));
    {
        auto pdf = letterPdf(file);
        QPainter painter(pdf.get());
        // Recorded positions are in points; the scale maps them to device units, for example 600 /
        // 72 ≈ 8.33 at 600 dpi.
        const double scale = pdf->logicalDpiX() / 72.0;
        painter.scale(scale, scale);
        std::optional<print::TextStyle> current;
        for (const print::DrawOp& op : *state.texts) {
            if (op.kind == print::DrawOp::Kind::NewPage) {
                pdf->newPage();
            } else if (op.kind == print::DrawOp::Kind::Text) {
                // Font and pen are changed only when the style differs from the previous text's
                // style; op kinds other than new pages and texts are skipped.
                if (!current || !(*current == op.style)) {
                    current = op.style;
                    painter.setFont(plainFont(op.style));
                    painter.setPen(op.style.color);
                }
                painter.drawText(op.from, op.text);
            }
        }
    }
    // The inner scope has ended, destroying the painter and then the writer, so the file is
    // complete before its size is read.
    const bool written = QFileInfo(file).size() > 0;
    QFile::remove(file);
    if (!written)
        ctx.failure = QStringLiteral("the floor wrote no PDF");
    return written;
}

// Not inlined, so that a profiler can count the floor on its own.
[[gnu::noinline]] bool runFloor(const FloorSpec& floorDef, FloorState& state, Context& ctx)
{
    // Priming happens only at the warm-up run; later runs reuse the copies and recording from that
    // run.
    if (ctx.run == 0 && !prime(floorDef, state, ctx))
        return false;
    if (!readRows(floorDef, ctx))
        return false;
    fillPlain(state);
    // With no recorded printout there is nothing to draw, and the run succeeds.
    return !state.texts || drawTexts(state, ctx);
}

} // namespace

Step floor(FloorSpec floorDef)
{
    // Shared by every call of the returned Step, and by any copy of it, so what run 0 primes is
    // seen by later runs.
    auto state = std::make_shared<FloorState>();
    return [floorDef = std::move(floorDef), state](Context& ctx) { return runFloor(floorDef, *state, ctx); };
}

std::optional<QVariantList> column(QSqlDatabase& db, const QString& sql, const QVariantList& values,
                                   Context& ctx)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec()) {
        ctx.failure = QStringLiteral("floor query failed: %1").arg(sql);
        return std::nullopt;
    }
    QVariantList out;
    // Only the first column of each row is kept.
    while (query.next())
        out.append(query.value(0));
    return out;
}

std::optional<QVariantList> column(Context& ctx, const QString& sql, const QVariantList& values)
{
    // The connection is closed when this function returns, after the rows have been read.
    FloorConnection connection(ctx.databaseFile);
    if (!connection.isOpen()) {
        ctx.failure = QStringLiteral("could not open the file to check it");
        return std::nullopt;
    }
    return column(connection.db(), sql, values, ctx);
}

namespace {

// Not inlined, so that a profiler can count the floor on its own.
[[gnu::noinline]] bool runSaveFloor(const Writes& writes, Context& ctx)
{
    FloorConnection connection(ctx.databaseFile);
    if (!connection.isOpen()) {
        ctx.failure = QStringLiteral("the floor could not open the file");
        return false;
    }
    QSqlDatabase& db = connection.db();
    if (!db.transaction()) {
        ctx.failure = QStringLiteral("the floor could not begin a transaction");
        return false;
    }
    // Every failure after the transaction began rolls back before reporting, so a failed run
    // leaves the file unchanged.
    const auto fail = [&](const QString& why) {
        db.rollback();
        ctx.failure = why;
        return false;
    };
    const std::optional<QList<Write>> statements = writes(db, ctx);
    if (!statements)
        return fail(ctx.failure);
    for (const Write& write : *statements) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // Prepared once per statement; every row of values then reuses it.
        if (!query.prepare(write.sql))
            return fail(QStringLiteral("floor statement not prepared: %1").arg(write.sql));
        for (const QVariantList& values : write.rows) {
            // Bound by index, so each row must list values in the statement's placeholder order.
            for (int i = 0; i < values.size(); ++i)
                query.bindValue(i, values.at(i));
            if (!query.exec())
                return fail(QStringLiteral("floor statement failed: %1").arg(write.sql));
            // A select's rows are all read before moving on.
            if (query.isSelect())
                while (query.next()) {
                }
            // finish releases the result before the next row's values are bound and run.
            query.finish();
        }
    }
    // A failed commit is rolled back as well.
    if (!db.commit())
        return fail(QStringLiteral("the floor could not commit"));
    return true;
}

} // namespace

Step saveFloor(Writes writes)
{
    // The writes function is moved into the Step and called anew on each run.
    return [writes = std::move(writes)](Context& ctx) { return runSaveFloor(writes, ctx); };
}

} // namespace bench
