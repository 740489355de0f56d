#include "ui/label_tips.h"

#include "ui/data_label.h"

#include <QHelpEvent>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QToolTip>

namespace ui {

namespace {

QString restingText(const QLabel& label)
{
    if (const auto* data = qobject_cast<const DataLabel*>(&label))
        return data->restingText();
    return label.toolTip();
}

// Answers the tool-tip events that reach a widget (from its children or its
// own area) for the labels below it that the pointer passes through.
class LabelTips : public QObject {
public:
    explicit LabelTips(QWidget* owner)
        : QObject(owner)
        , m_owner(owner)
    {
        owner->installEventFilter(this);
    }

    void add(QLabel* label) { m_labels.append(label); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_owner || event->type() != QEvent::ToolTip)
            return false;
        auto* help = static_cast<QHelpEvent*>(event);
        // The labels made last lie on top.
        for (qsizetype i = m_labels.size() - 1; i >= 0; --i) {
            const QLabel* label = m_labels.at(i);
            if (!label || !label->isVisible())
                continue;
            const QPoint at = label->mapFrom(m_owner, help->pos());
            if (!label->rect().contains(at))
                continue;
            const QString tip = restingText(*label);
            if (tip.isEmpty())
                continue;
            // Kept while the pointer stays on the label: the tip watches the
            // widget that takes the pointer there.
            QWidget* under = m_owner->childAt(help->pos());
            if (!under)
                under = m_owner;
            const QRect area(under->mapFromGlobal(label->mapToGlobal(QPoint(0, 0))), label->size());
            QToolTip::showText(help->globalPos(), tip, under, area);
            help->accept();
            return true;
        }
        return false;
    }

    static LabelTips* of(QWidget* owner)
    {
        // No meta-object of its own: found by its C++ type.
        for (QObject* child : owner->children()) {
            if (auto* tips = dynamic_cast<LabelTips*>(child))
                return tips;
        }
        return new LabelTips(owner);
    }

private:
    QWidget* m_owner;
    QList<QPointer<QLabel>> m_labels;
};

} // namespace

void showTipsOf(QLabel* label)
{
    QWidget* owner = label->parentWidget();
    while (owner && owner->testAttribute(Qt::WA_TransparentForMouseEvents) && owner->parentWidget())
        owner = owner->parentWidget();
    if (owner)
        LabelTips::of(owner)->add(label);
}

} // namespace ui
