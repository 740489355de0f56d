#pragma once

#include "data/owed_read.h"

#include <QtGlobal>

#include <initializer_list>

namespace ui {

class PopupMenu;

// What one page owes the coach after a refusal or a failed read, and so what
// choosing again the game (or player) its popups show does: while a read is
// owed, that choice runs the popup's Change as if another row had been
// chosen, and the Change does the owed read; otherwise the same choice keeps
// what the coach has arranged on the page. Each page keeps one, which all of
// its game (or player) popups ask; it changes only through owe() and
// settle(): owe() after a refusal or a failed read, settle() once the page
// holds what is stored again (a read that worked, a save that stored, a page
// showing nothing left to repair). Only settle() leaves nothing owed.
class PageRemedy {
public:
    using Owed = data::OwedRead;

    // The popups of the page: each asks this remedy whether choosing its
    // chosen row again reads anew. The remedy must outlive them.
    void watch(std::initializer_list<PopupMenu*> popups);

    Owed owed() const { return m_owed; }
    bool owes() const { return m_owed != Owed::Nothing; }

    // `read` is owed: a read, never Owed::Nothing, which settle() alone
    // stands for (asked for all the same, it changes nothing).
    void owe(Owed read = Owed::Game)
    {
        Q_ASSERT(read != Owed::Nothing);
        if (read != Owed::Nothing)
            m_owed = read;
    }
    // Nothing is owed: the page holds what is stored.
    void settle() { m_owed = Owed::Nothing; }

private:
    Owed m_owed = Owed::Nothing;
};

} // namespace ui
