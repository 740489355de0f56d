/*
 * Shows an image centred in a grey frame and hands drops to a hook the owner sets, accepting a
 * drag only with a hook and, when suffixes are set, only for a local first file with one of them.
 */
#include "ui/image_well.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>

namespace ui {

ImageWell::ImageWell(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ImageWell::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void ImageWell::setDropHook(DropHook hook)
{
    m_drop = std::move(hook);
    // Drops are accepted only while a hook is set; an empty hook turns them off.
    setAcceptDrops(static_cast<bool>(m_drop));
}

void ImageWell::drop(const QMimeData& data, Qt::DropAction action)
{
    if (m_drop)
        m_drop(data, action);
}

void ImageWell::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (m_image.isNull())
        return;
    const QSize s = m_image.size();
    // An image wider than the well gets a negative offset (120 in 100 gives -10) and is cut at the
    // frame.
    const QPoint at((width() - s.width()) / 2, (height() - s.height()) / 2);
    p.setClipRect(rect().adjusted(1, 1, -1, -1));
    p.drawImage(at, m_image);
}

void ImageWell::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // A drag may announce a list of files and carry none.
    const QList<QUrl> urls = data->hasUrls() ? data->urls() : QList<QUrl>();
    bool takes = m_drop && !urls.isEmpty();
    if (takes && !m_suffixes.isEmpty()) {
        // Only the first file of a drop counts.
        const QUrl& first = urls.constFirst();
        // Case is ignored, so a list holding png takes Photo.PNG; remote URLs are refused.
        takes = first.isLocalFile()
            && m_suffixes.contains(QFileInfo(first.toLocalFile()).suffix(), Qt::CaseInsensitive);
    }
    if (takes)
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageWell::dropEvent(QDropEvent* event)
{
    if (!m_drop || !event->mimeData()) {
        event->ignore();
        return;
    }
    drop(*event->mimeData(), event->dropAction());
    event->acceptProposedAction();
}

} // namespace ui
