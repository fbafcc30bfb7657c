#pragma once

#include "ui/framework/context.h"

#include <QTabWidget>

namespace dolvex {

/// Two pages, `Page1` and `Page2`. From the first click on, the caption of the page in front is blue.
class kzpageframe : public QTabWidget {
public:
    explicit kzpageframe(Context& context);

    void SetPageColor();

    int nCurrentPage = 1;
    QColor nOldPageForeColor;

private:
    void Click();
};

/// Adds an empty page whose name is "Page" and its number.
QWidget* addPage(QTabWidget& frame, const QString& caption);

} // namespace dolvex
