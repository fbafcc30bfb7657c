/*
 * Finds widgets by dotted names and cascades the open forms. Both ways of looking up a name
 * compare through sameName(), and findMember() takes one step of the path at a time through
 * directMember().
 */
#include "ui/framework/form_utilities.h"

#include "base/text.h"
#include "ui/desktop/form.h"

#include <QMdiArea>
#include <QStyle>

namespace dolvex {
namespace {

QWidget* directMember(const QWidget& parent, const QString& name)
{
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (const auto* form = qobject_cast<const Form*>(child); form && !form->isOpen())
            continue; // a closed form waits hidden to be opened again
        if (sameName(child->objectName(), name))
            return child;
        // The search goes on only inside widgets that are unnamed or named by Qt, such as a scroll
        // area's viewport. A named widget that does not match hides its members, which need its
        // name in the path.
        const bool isScaffolding = child->objectName().isEmpty() || child->objectName().startsWith("qt_");
        if (QWidget* inside = isScaffolding ? directMember(*child, name) : nullptr)
            return inside;
    }
    return nullptr;
}

} // namespace

QWidget* findMember(const QWidget& parent, const QString& path)
{
    const QString name = path.section('.', 0, 0);
    QWidget* member = name.isEmpty() ? nullptr : directMember(parent, name);
    // "Pageframe1.Page1.Kzcmdbutton4" finds Pageframe1 here and searches it for
    // "Page1.Kzcmdbutton4". An empty step, as in "a..b", finds nothing.
    return member && path.contains('.') ? findMember(*member, path.section('.', 1)) : member;
}

bool ObjectExist(Desktop& desktop, const QString& sobjname)
{
    return findMember(desktop.window(), sobjname) || desktop.findWindow(sobjname);
}

int ArrangeForms(Desktop& desktop, const QString& tcformname, bool tlomitautocenteredforms)
{
    const QMdiArea& area = desktop.window().formArea();
    const int step = area.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    int offset = 0;
    int column = 1;
    int moved = 0;
    for (Form* form : desktop.forms()) {
        if (!form->isVisible() || form->isMaximized() || form->isMinimized()
            || (!tcformname.isEmpty() && !sameName(form->objectName(), tcformname))
            || (tlomitautocenteredforms && form->AutoCenter))
            continue;
        ++moved;
        // From now on the form is no longer passed over when tlomitautocenteredforms is set.
        form->AutoCenter = false;
        form->placeAt({offset * column, offset});
        offset += step;
        // With a step of 30 and a height of 100, three forms go to offsets 0, 30 and 60; the next
        // offset, 90, exceeds 70, so the fourth form starts the second column at x 60, y 30.
        if (offset > area.height() - step) {
            offset = step;
            ++column;
        }
    }
    return moved;
}

} // namespace dolvex
