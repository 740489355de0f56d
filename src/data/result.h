#pragma once

#include <QString>

namespace data {

// The outcome of a write of the core. A refusal carries the text the user is
// shown and why it was refused, which is what a handler branches on (never
// the text); a failure's cause has already been logged where it happened,
// and the UI shows its own text for it.
class Result {
public:
    enum class Kind { Done, NotFound, Refused, Failed };
    // Why a write was refused.
    enum class Reason {
        Other,         // anything a handler needs not tell apart (a name taken, a date...)
        GameChanged,   // the game is no longer the one the page read
        TeamGone,      // the team's MainSetup row is gone
        PlayerChanged, // a player, or the game's players, no longer as read
        PlayerGone,    // the player's Player row is gone (deleted, his rowid not given again)
        RowsChanged,   // the page's rows of the game no longer as read
        LineChanged,   // the batting line loaded is no longer stored as loaded
        LineGone,      // the row of the batting line chosen is gone
    };

    static Result done() { return Result(Kind::Done); }
    static Result notFound() { return Result(Kind::NotFound); }
    static Result refused(QString message, Reason reason = Reason::Other)
    {
        return Result(Kind::Refused, std::move(message), reason);
    }
    // Logs `cause` (and the database's last error, when given) with qWarning.
    static Result failed(const QString& cause, const QString& dbError = {});

    Kind kind() const { return m_kind; }
    bool ok() const { return m_kind == Kind::Done; }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return m_message; } // Refused only
    Reason reason() const { return m_reason; }            // Refused only; Other otherwise

    // The same outcome: its kind, the text the user is told and why.
    bool operator==(const Result& other) const = default;

private:
    explicit Result(Kind kind, QString message = {}, Reason reason = Reason::Other)
        : m_kind(kind)
        , m_message(std::move(message))
        , m_reason(reason)
    {
    }

    Kind m_kind;
    QString m_message;
    Reason m_reason;
};

} // namespace data
