/*
 * Reads and writes the player card's widgets, found by object name below the window, and keeps the
 * loaded card and the photo's bytes in the main window. showCard fills the page and records the
 * card as loaded; cardOnPage reads it back for the save, with the rowid from loadedPlayer.
 * loadedPlayer gives a rowid only while the selector's tag still equals that loaded rowid.
 * ClearPlayerCard and forgetLoadedPlayer drop the loaded card. showPhoto keeps the photo's bytes,
 * setWellPicture discards them, and photoOnPage returns the kept bytes or else encodes the picture
 * the well shows.
 */
#include "players/player_card_ui.h"

#include "players/photo_codec.h"
#include "ui/form.h"
#include "ui/image_well.h"
#include "ui/main_window/main_window.h"
#include "ui/popup_menu.h"

#include <QLabel>
#include <QLineEdit>

namespace players {

namespace {

// The main window keeps the player the card loaded.
MainWindow* cardHolder(QWidget* window) { return qobject_cast<MainWindow*>(window); }

QLabel* nameLabel(QWidget* window) { return ui::control<QLabel>(window, QStringLiteral("CNTStaticText")); }

// `i` indexes cardFieldNames(), so it must lie in 0 to kCardFieldCount - 1; a name with no widget
// gives null, which every caller skips.
QLineEdit* field(QWidget* window, int i) { return ui::control<QLineEdit>(window, cardFieldNames()[i]); }

ui::ImageWell* well(QWidget* window)
{
    return ui::control<ui::ImageWell>(window, QStringLiteral("PLRImageWell"));
}

} // namespace

const std::array<QString, kCardFieldCount>& cardFieldNames()
{
    // Built once, on the first call; index i names the field whose text goes to card.fields[i].
    static const std::array<QString, kCardFieldCount> names = {
        QStringLiteral("JerseyEditField"),          QStringLiteral("CNTAddressEditField"),
        QStringLiteral("CNTCityEditField"),         QStringLiteral("CNTStateEditField"),
        QStringLiteral("CNTZipEditField"),          QStringLiteral("CNTHomePhoneEditField"),
        QStringLiteral("CNTCellPhoneEditField"),    QStringLiteral("CNTWorkPhoneEditField"),
        QStringLiteral("CNTEmailEditField"),        QStringLiteral("CNT1stNameEditField"),
        QStringLiteral("CNT1stHomePhoneEditField"), QStringLiteral("CNT1stWorkPhoneEditField"),
        QStringLiteral("CNT1stCellPhoneEditField"), QStringLiteral("CNT1stEmailEditField"),
        QStringLiteral("CNT2ndNameEditField"),      QStringLiteral("CNT2ndHomePhoneEditField"),
        QStringLiteral("CNT2ndWorkPhoneEditField"), QStringLiteral("CNT2ndCellPhoneEditField"),
        QStringLiteral("CNT2ndEmailEditField"),
    };
    return names;
}

void showCard(QWidget* window, const PlayerCard& card)
{
    if (QLabel* label = nameLabel(window))
        label->setText(card.name);
    // A window that is no MainWindow keeps no card, so loadedPlayer later gives 0 for it.
    if (MainWindow* holder = cardHolder(window))
        holder->setLoadedCard(card);
    for (int i = 0; i < kCardFieldCount; ++i)
        if (QLineEdit* f = field(window, i)) {
            f->setText(card.fields[i]);
            f->setCursorPosition(0); // a long text shows its beginning
        }
    showPhoto(window, card.photo);
}

PlayerCard cardOnPage(QWidget* window)
{
    PlayerCard card;
    // 0 once the selector names another player, which makes "Save Changes" refuse the card.
    card.rowid = loadedPlayer(window);
    if (const MainWindow* holder = cardHolder(window))
        card.teamName = holder->loadedCard().teamName;
    if (QLabel* label = nameLabel(window))
        card.name = label->text();
    for (int i = 0; i < kCardFieldCount; ++i)
        if (QLineEdit* f = field(window, i))
            card.fields[i] = f->text();
    return card;
}

qint64 loadedPlayer(QWidget* window)
{
    const MainWindow* holder = cardHolder(window);
    auto* popup = ui::control<ui::PopupMenu>(window, QStringLiteral("CNTPopupMenu"));
    if (!holder || !popup)
        return 0;
    const qint64 rowid = holder->loadedCard().rowid;
    // Example: card loaded with rowid 7, selector now tagged 9: returns 0.
    if (rowid <= 0 || popup->listIndex() < 0 || popup->tag().toLongLong() != rowid)
        return 0;
    return rowid;
}

void ClearPlayerCard(QWidget* window)
{
    forgetLoadedPlayer(window);
    if (QLabel* label = nameLabel(window))
        label->setText(QString());
    for (int i = 0; i < kCardFieldCount; ++i)
        if (QLineEdit* f = field(window, i))
            f->setText(QString());
}

void forgetLoadedPlayer(QWidget* window)
{
    if (MainWindow* holder = cardHolder(window))
        holder->setLoadedCard({});
}

QImage wellPicture(QWidget* window)
{
    ui::ImageWell* w = well(window);
    return w ? w->image() : QImage();
}

void setWellPicture(QWidget* window, const QImage& picture)
{
    if (ui::ImageWell* w = well(window))
        w->setImage(picture);
    // Without kept bytes, photoOnPage encodes whatever picture the well now shows.
    if (MainWindow* holder = cardHolder(window))
        holder->setWellPhoto(std::nullopt);
}

void showPhoto(QWidget* window, const QByteArray& bytes, const QImage& picture)
{
    if (ui::ImageWell* w = well(window))
        w->setImage(picture.isNull() ? decodePhoto(bytes) : picture);
    if (MainWindow* holder = cardHolder(window))
        holder->setWellPhoto(bytes);
}

std::optional<QByteArray> photoOnPage(QWidget* window)
{
    if (const MainWindow* holder = cardHolder(window); holder && holder->wellPhoto())
        return *holder->wellPhoto();
    bool encoded = false;
    // A failed encoding clears `encoded`; the nullopt then makes "Save Changes" show the JPEG
    // error.
    QByteArray bytes = encodePhoto(wellPicture(window), &encoded);
    return encoded ? std::optional<QByteArray>(std::move(bytes)) : std::nullopt;
}

} // namespace players
