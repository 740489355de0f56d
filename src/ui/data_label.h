#pragma once

#include "ui/text_fit.h"

#include <QFont>
#include <QLabel>

namespace ui {

// A label that shows stored data, such as a player's name, rather than a
// caption. Its text() stays the whole text, as handlers set and read it. It
// is drawn whole where it fits the label's box; otherwise at a smaller size,
// at most a fifth smaller than its own, and where even that is too long,
// shortened at the end with "…", the whole text then being its tool tip.
class DataLabel : public QLabel {
    Q_OBJECT
public:
    explicit DataLabel(const QString& text, QWidget* parent = nullptr);

    // What is drawn: the text, whole or shortened, and the font it is drawn in.
    QString shownText() const { return fitted().text; }
    QFont shownFont() const { return fitted().font; }
    bool isShortened() const { return fitted().shortened; }

    // What shows while the pointer rests on the label: its own tool tip,
    // else the whole text while it is drawn shortened; "" for nothing.
    QString restingText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FittedText fitted() const;
    QRect textRoom() const;
};

} // namespace ui
