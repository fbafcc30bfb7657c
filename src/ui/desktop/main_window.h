#pragma once

#include <QMainWindow>

#include <optional>

class QLabel;
class QMdiArea;

namespace dolvex {

/// The program's one top-level window: menu, toolbars, the area of the forms, notices and status bar.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    MainWindow();

    QMdiArea& formArea() const { return *m_formArea; }

    /// Paints at once, without running the event loop. An empty text takes the notice away.
    /// \a cell is a column and a row of characters; without it the notice is at the top right.
    void setNotice(const QString& text, std::optional<QPoint> cell = {});
    QString notice() const;

signals:
    /// The window never closes by itself.
    void closeRequested();
    void formAreaResized();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeNotice();

    QMdiArea* m_formArea;
    QLabel* m_notice;
    std::optional<QPoint> m_noticeCell;
};

} // namespace dolvex
