#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>

#include <cstdio>

namespace {

/// Offers its text by drag and drop as soon as the mouse moves with the button down.
class Source : public QLabel {
public:
    using QLabel::QLabel;

    Qt::DropAction result = Qt::IgnoreAction;

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || m_dragged)
            return;
        m_dragged = true;
        auto* drag = new QDrag(this);
        auto* offered = new QMimeData;
        offered->setText(text());
        drag->setMimeData(offered);
        // The window under the pointer answers the drag: the test lets go of the button once it would take
        // it.
        connect(drag, &QDrag::actionChanged, [](Qt::DropAction action) {
            if (action == Qt::CopyAction)
                std::puts("taken here");
            std::fflush(stdout);
        });
        result = drag->exec(Qt::CopyAction);
        // The window that took the drop fetches the text from here only now, and then says that it has
        // finished, on which Qt lets go of the drag.
        if (result == Qt::IgnoreAction)
            QApplication::quit();
        else
            connect(drag, &QObject::destroyed, qApp, &QApplication::quit);
    }

private:
    bool m_dragged = false;
};

} // namespace

/// Another program's window, from which a test drags a text: drag_source TEXT X Y. It ends once the drop is
/// over, successfully where the text was taken.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    Source source(arguments.value(1));
    source.setAlignment(Qt::AlignCenter);
    source.setGeometry(arguments.value(2).toInt(), arguments.value(3).toInt(), 160, 60);
    source.show();
    QApplication::exec();
    return source.result == Qt::CopyAction ? 0 : 1;
}
