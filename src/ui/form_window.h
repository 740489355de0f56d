#pragma once

#include <QMainWindow>

namespace ui {

// A top-level window of the program: a fixed-size content area in which the
// form's window coordinates hold, and the program's menu bar above it.
class FormWindow : public QMainWindow {
    Q_OBJECT
public:
    FormWindow(const QString& objectName, const QString& title, QSize contentSize, QWidget* parent = nullptr);

    // The content area: (0,0) is the window's top left below the menu bar.
    QWidget* content() const { return m_content; }

    // The window's size as designed, without the frame the window manager
    // draws around it: the content's designed size and the menu bar above
    // it. The size it is built with, whatever it has been resized to since.
    QSize designedSize() const { return m_designedSize; }

    // Fixes the window's size to its content (windows that cannot be resized).
    void setResizable(bool resizable);

private:
    QWidget* m_content;
    QSize m_designedSize;
};

} // namespace ui
