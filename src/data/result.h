#pragma once

#include <QString>

namespace data {

// The outcome of a write of the core. A refusal carries the text the user is
// shown; a failure's cause has already been logged where it happened, and the
// UI shows its own text for it.
class Result {
public:
    enum class Kind { Done, NotFound, Refused, Failed };

    static Result done() { return Result(Kind::Done); }
    static Result notFound() { return Result(Kind::NotFound); }
    static Result refused(QString message) { return Result(Kind::Refused, std::move(message)); }
    // Logs `cause` (and the database's last error, when given) with qWarning.
    static Result failed(const QString& cause, const QString& dbError = {});

    Kind kind() const { return m_kind; }
    bool ok() const { return m_kind == Kind::Done; }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return m_message; } // Refused only

    bool operator==(const Result&) const = default;

private:
    explicit Result(Kind kind, QString message = {})
        : m_kind(kind)
        , m_message(std::move(message))
    {
    }

    Kind m_kind;
    QString m_message;
};

} // namespace data
