/*
 * Registers this remedy with each given popup, skipping null entries.
 */
#include "ui/page_remedy.h"

#include "ui/popup_menu.h"

namespace ui {

void PageRemedy::watch(std::initializer_list<PopupMenu*> popups)
{
    for (PopupMenu* popup : popups)
        if (popup)
            popup->askRemedy(this);
}

} // namespace ui
