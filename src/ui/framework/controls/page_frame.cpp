/*
 * Marks the front page's caption in blue and refreshes a page when it comes to the front, through
 * a Click() that is deferred until the tab change is done.
 */
#include "ui/framework/controls/page_frame.h"

#include "ui/desktop/control.h"

#include <QTabBar>

namespace dolvex {

QWidget* addPage(QTabWidget& frame, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(QString("Page%1").arg(frame.count() + 1));
    frame.addTab(page, caption);
    return page;
}

kzpageframe::kzpageframe(Context& context)
{
    addPage(*this, "Page1");
    addPage(*this, "Page2");

    // A click is announced before the page changes, and a key changes the page without one.
    const auto clicked = [this, &desktop = context.desktop] { desktop.defer(*this, [this] { Click(); }); };
    // Connected after the pages are added, since adding the first one already emits
    // currentChanged.
    connect(this, &QTabWidget::tabBarClicked, this, clicked);
    connect(this, &QTabWidget::currentChanged, this, clicked);
}

void kzpageframe::SetPageColor()
{
    // Restoring comes before reading: on a second run for the same page, blue would otherwise be
    // saved as the old colour.
    tabBar()->setTabTextColor(nCurrentPage - 1, nOldPageForeColor);
    nOldPageForeColor = tabBar()->tabTextColor(currentIndex());
    tabBar()->setTabTextColor(currentIndex(), QColor(0, 0, 255));
}

void kzpageframe::Click()
{
    // Must precede the exchange, as it finds the tab to restore through the old nCurrentPage.
    SetPageColor();
    if (std::exchange(nCurrentPage, currentIndex() + 1) != currentIndex() + 1)
        refreshControls(*currentWidget());
}

} // namespace dolvex
