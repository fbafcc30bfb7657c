#include "ui/shell/home_panel.h"

#include "station/connection_monitor.h"
#include "sync/change_log.h"
#include "sync/pending_sales.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/printing/print_options.h"
#include "ui/shell/commands.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace dolvex {
namespace {

using namespace std::chrono_literals;

/// A card with its picture above its caption.
class HomeButton final : public kzcmdbutton {
public:
    HomeButton(Context& context, const QString& caption, Guard::Step action)
        : kzcmdbutton(context, caption, std::move(action))
    {
        setAutoDefault(true); // outside a form, only then does Enter press it
        setAttribute(Qt::WA_Hover);
        setFont(scaledFont(font(), 1.25, QFont::Bold));
        setFixedSize(QSize(8, 8) * fontMetrics().height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool marked = hasFocus() || underMouse();
        painter.setPen(marked ? QPen(palette().highlight(), hasFocus() ? 3 : 1) : QPen(palette().mid(), 1));
        painter.setBrush(isDown() ? palette().midlight() : palette().base());
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);

        const int side = height() * 2 / 5;
        icon().paint(&painter, (width() - side) / 2, height() / 6, side, side);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(rect().adjusted(4, height() * 3 / 5, -4, -height() / 10),
                         Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

Guard::Step onPointOfSale(Context& context, Guard::Step open)
{
    return [&context, open = std::move(open)] {
        if (requirePointOfSale(context))
            open();
    };
}

} // namespace

botones::botones(Context& context)
    : m_context(context)
    , m_buttons(new QWidget)
{
    setObjectName("oMenuP");
    addButtons();

    auto* emblem = new QLabel;
    emblem->setPixmap(picture("zenthora").pixmap(72));
    auto* title = new QLabel(context.station.run.TITULO_APLICACION);
    title->setFont(scaledFont(font(), 2.4, QFont::Bold));
    QSizePolicy keepsItsRoom = m_buttons->sizePolicy();
    keepsItsRoom.setRetainSizeWhenHidden(true);
    m_buttons->setSizePolicy(keepsItsRoom);

    auto* layout = new QVBoxLayout(this);
    layout->addStretch(2);
    layout->addWidget(emblem, 0, Qt::AlignHCenter);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    layout->addSpacing(36);
    layout->addWidget(m_buttons, 0, Qt::AlignHCenter);
    layout->addStretch(3);

    startJob("Timer1", 15min, partsyncro, {"frmCotiza", "FrmImpre", "frmrepos"});
    startJob("Timer2", 40s, connectprg,
             {"FRMLISTAPRECIOS", "FRMMONEDA", "FORMASPAGO", "FrmImpre", "frmrepos"});
}

void botones::addButtons()
{
    auto* row = new QHBoxLayout(m_buttons);
    row->setSpacing(12);
    const auto add = [&](const char* member, const char* caption, const QIcon& icon, const char* tip,
                         Guard::Step action) {
        auto* button = new HomeButton(m_context, caption, std::move(action));
        button->setObjectName(member);
        button->setIcon(icon);
        button->setToolTip(tip);
        row->addWidget(button);
        return button;
    };

    Context& context = m_context;
    setFocusProxy(add("Kzcmdbutton1", "P.Venta", picture("inicio_venta"),
                      "Punto de Venta, Impresión de Tickets",
                      onPointOfSale(context, [&context] { openSaleForm(context); })));
    add("Kzcmdbutton2", "Precios", picture("inicio_precios"), "Lista de Precios",
        onPointOfSale(context, [&context] { openPriceList(context); }));
    add("Kzcmdbutton6", "Clientes", picture("inicio_clientes"), "Catálogo de Clientes",
        onPointOfSale(context, [&context] { openCustomers(context); }));
    add("Kzcmdbutton3", "Impresion", picture("inicio_impresion"),
        "Impresión de documentos, Facturas y remisiones", [&context] { tipoimp4(context); });
    m_monitor = add("Kzcmdbutton4", "Conexión",
                    connectionPicture(context.station.connection.lconexioncloud != nullptr),
                    "Monitor de Conexión", [this] { monitorConnection(); });
    add("Kzcmdbutton5", "Salida", picture("inicio_salida"), "Salida del Sistema",
        [&context] { SalidaDelSistema(context); });
}

void botones::monitorConnection()
{
    Station& station = m_context.station;
    if (station.settings.isPrintingOnly())
        return tellPrintingOnly(m_context);

    const auto showState = [&] {
        m_monitor->setIcon(connectionPicture(station.connection.lconexioncloud != nullptr));
    };
    showState();
    m_context.desktop.tell(connectionStatus(station), "Zenthora Punto de Venta");
    offerToGoOnline(station, LoginHost::Stored);
    showState();
}

void botones::startJob(const char* name, std::chrono::seconds interval, void (*job)(Station&),
                       QStringList windows)
{
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->callOnTimeout([this, job, windows = std::move(windows)] {
        Desktop& desktop = m_context.desktop;
        const auto isOpen = [&desktop](const QString& window) {
            return desktop.findWindow(window) != nullptr;
        };
        if (!desktop.isPrompting() && std::ranges::none_of(windows, isOpen))
            desktop.guard().run([&] { job(m_context.station); });
    });
    timer->start(interval);
}

void botones::paintEvent(QPaintEvent*)
{
    QColor tint = palette().color(QPalette::Highlight);
    tint.setAlpha(70);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, Qt::transparent);
    sky.setColorAt(1, tint);

    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.fillRect(rect(), sky);
}

QIcon connectionPicture(bool online)
{
    return picture(online ? "www2" : "wnotcon");
}

} // namespace dolvex
