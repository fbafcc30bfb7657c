#include "ui/shell/about_box.h"

#include "platform/system/ini_file.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/forms/base_form.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace dolvex {
namespace {

using namespace std::chrono_literals;

constexpr int boxWidth = 521;

class AboutBox final : public kzforma0 {
public:
    explicit AboutBox(Context& context)
        : kzforma0(context, "")
    {
        setObjectName("Kzforma01");
        removeTitleBar();
        setFixedWidth(boxWidth);
        AutoCenter = true;
        body()->setFocusPolicy(Qt::StrongFocus);
        body()->installEventFilter(this);

        auto* layout = new QVBoxLayout(body());
        layout->setContentsMargins(28, 24, 28, 24);
        auto* emblem = new QLabel;
        emblem->setPixmap(picture("zenthora").pixmap(96));
        layout->addWidget(emblem, 0, Qt::AlignHCenter);
        const auto addLine = [&](const QString& text, qreal size, QFont::Weight weight) {
            auto* line = new kzlabel(text);
            line->setFont(scaledFont(font(), size, weight));
            line->setAlignment(Qt::AlignHCenter);
            line->setWordWrap(true);
            layout->addWidget(line);
            line->setHidden(text.isEmpty());
            return line;
        };
        const IniFile settings(station().installation.settingsFile());
        addLine("VERSION 3.0", 1.2, QFont::Bold);
        m_company = addLine(settings.value("fabricante", "empresa"), 1.6, QFont::Bold);
        for (const char* key : {"lema", "telefonos", "aviso_legal"})
            addLine(settings.value("fabricante", key), 1, QFont::Normal);
    }

protected:
    void Init() override
    {
        QTimer::singleShot(6300ms, this, [this] { closeSoon(); });
    }
    void Destroy() override {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != body())
            return kzforma0::eventFilter(watched, event);
        if (event->type() == QEvent::Paint) {
            QPainter painter(body());
            picture("fondo_acerca").paint(&painter, {0, 0, boxWidth, boxWidth});
        }
        const bool isClick =
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (!isClick && event->type() != QEvent::KeyPress)
            return kzforma0::eventFilter(watched, event);
        if (!isClick || body()->childAt(static_cast<QMouseEvent*>(event)->pos()) != m_company)
            closeSoon();
        return true;
    }

private:
    void closeSoon()
    {
        desktop().defer(*this, [this] { Release(); });
    }

    QWidget* m_company;
};

} // namespace

void intro2(Context& context)
{
    AboutBox box(context);
    context.desktop.exec(box);
}

} // namespace dolvex
