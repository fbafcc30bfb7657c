#pragma once

#include "base/guard.h"
#include "platform/reports/document.h"

#include <QWidget>

class QBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace dolvex {

/// A button that runs \a action under the error handling of its form.
QPushButton* newFormButton(const QString& name, const QString& caption, const QString& pictureName,
                           Guard::Step action);

/// Shows a document one page at a time, under a bar for paging and zoom.
///
/// Page Up and Page Down scroll and then turn the page, Home and End go to the first and the last, and + and
/// - zoom.
class PageView final : public QWidget {
public:
    PageView();

    /// \a document must live until it is replaced. The view stays on the same page where it can.
    void setDocument(const Document& document);
    /// At the right end of the bar.
    void addButton(const QString& name, const QString& caption, const QString& pictureName,
                   Guard::Step action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPagingButton(const char* name, const char* tip, const char* pictureName, int pages);
    void turn(int pages);
    void fitSheet();
    void paintSheet();
    bool takeKey(int key);

    const Document* m_document = nullptr;
    int m_page = 0;
    double m_scale = 1; ///< Pixels in a millimetre.

    QBoxLayout* m_bar;
    QLabel* m_position;
    QComboBox* m_zoom;
    QScrollArea* m_scroller;
    QWidget* m_sheet;
    std::vector<std::pair<QWidget*, int>> m_pagingButtons;
};

} // namespace dolvex
