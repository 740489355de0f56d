/*
 * Builds a main window whose central widget holds the form's coordinates, with the menu bar
 * installed above it.
 */
#include "ui/form_window.h"

#include "ui/menu_bar.h"

#include <QLayout>
#include <QMenuBar>

namespace ui {

FormWindow::FormWindow(const QString& objectName, const QString& title, QSize contentSize, QWidget* parent)
    : QMainWindow(parent)
    , m_content(new QWidget(this))
{
    setObjectName(objectName);
    setWindowTitle(title);
    m_content->setObjectName(objectName + QStringLiteral("Content"));
    m_content->setMinimumSize(64, 64);
    m_content->resize(contentSize);
    setCentralWidget(m_content);
    installMenuBar(this);
    // Content sits below the bar: 400x300 content with a 20-pixel bar gives 400x320.
    m_designedSize = QSize(contentSize.width(), contentSize.height() + menuBar()->sizeHint().height());
    resize(m_designedSize);
}

void FormWindow::setResizable(bool resizable)
{
    if (resizable) {
        setMinimumSize(64, 64);
        setMaximumSize(32000, 32000);
    } else {
        // The layout pins the window to its fixed content size.
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        m_content->setFixedSize(m_content->size());
    }
}

} // namespace ui
