#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class QMimeData;

namespace ui {

// A picture well: shows an image centred in its frame and hands files
// dropped on it to the window's drop handler.
class ImageWell : public QWidget {
    Q_OBJECT
public:
    using DropHook = std::function<void(const QMimeData& data, Qt::DropAction action)>;

    explicit ImageWell(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    QImage image() const { return m_image; }
    void setDropHook(DropHook hook);
    // File name extensions (without the dot, any case) of the files the well
    // takes; empty: any dropped file.
    void setAcceptedSuffixes(const QStringList& suffixes) { m_suffixes = suffixes; }
    QStringList acceptedSuffixes() const { return m_suffixes; }
    void drop(const QMimeData& data, Qt::DropAction action); // runs the drop handler

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QImage m_image;
    DropHook m_drop;
    QStringList m_suffixes;
};

} // namespace ui
