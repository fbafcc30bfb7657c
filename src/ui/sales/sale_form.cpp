// The life of the sale form, and its record protocol.

#include "ui/sales/sale_form.h"

#include "library/random_keys.h"
#include "platform/system/files.h"
#include "sales/sale_header.h"
#include "ui/sales/header_dialogs.h"
#include "ui/sales/lines_grid.h"
#include "ui/sales/sales_list.h"
#include "ui/sales/till_controls.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QTabWidget>

namespace dolvex {

SaleForm::SaleForm(Context& context, Till till, const SaleOpening& opening)
    : kzformtab(context, pointOfSale, {"cot1", "datcot1", "productos"}, salesListColumns())
    , m_till(till)
    , m_opening(opening)
    , m_viewOnly(opening.desdeconta || opening.nNumCot1 || opening.sCXC)
    , m_codeEntry(context)
{
    setObjectName("frmCotiza");
    setTitleButtons(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(640, 590);
    resize(980, 620);
    ctoolbar = true;
    takesScans = true;
    indiceactual = "cotserv2";

    body()->layout()->setContentsMargins(0, 4, 0, 0);
    pages().setTabText(0, "Datos de la Operación");
    pages().setTabText(1, "Lista de Operaciones");
    m_page = new SalePage(context, till, pageActions());
    auto* layout = new QVBoxLayout(recordPage());
    layout->setContentsMargins({});
    layout->addWidget(m_page);

    addSalesListTools(*this);
    list().afterRowColChange = [this] { m_page->applyLock(); }; // the function keys work from there too

    if (till == Till::Current) {
        setWindowState(Qt::WindowMaximized);
        // Reached only where the station has not bound the key itself.
        addAction({}, QKeySequence(Qt::Key_F9), this, [this] { m_page->focusPayment(); });
    }
}

void pventa(Context& context, const SaleOpening& opening)
{
    SaleForm form(context, Till::Current, opening);
    context.desktop.exec(form);
}

void pventa2(Context& context, const SaleOpening& opening)
{
    SaleForm form(context, Till::Older, opening);
    context.desktop.exec(form);
}

// Opening and closing

void SaleForm::Init()
{
    if (!folderExists(station().folders.DATA_LOCALPATH)) {
        desktop().tell("Por favor, especifique una ruta local válida en Utilerías|Ubicación de archivos "
                       "Local-Red, No fue posible crear archivo temporal en la ruta local.",
                       "Ruta local no encontrada.");
    }
    kzformtab::Init();

    if (m_opening.nNumCot1)
        openOnSale(*m_opening.nNumCot1);
    if (m_opening.sCXC) {
        desktop().tell("No esta autorizado para entrar al módulo de Cuentas por Cobrar. Para mayor "
                       "información, consulte al administrador del sistema.",
                       "Opción no disponible", Icon::Information);
        Release();
        return;
    }
    if (m_viewOnly)
        return;
    if (m_till == Till::Older && !m_opening.sCveProd)
        return sale().goBottom();

    sale().goEnd(); // so that no earlier sale is shown, and totalled, on the way
    if (!startSale())
        return;
    if (m_opening.sCveProd) {
        desktop().notice("Procesando...");
        takeItem({*m_opening.sCveProd});
        desktop().clearNotice();
    }
    queueCodeEntry();
}

void SaleForm::openOnSale(qint64 numcot1)
{
    sale().setOrder("cotserv1");
    if (!sale().seek(numcot1)) {
        desktop().tell("No se pudo localizar la Operación de Venta Nº " + QString::number(numcot1),
                       "Registro no encontrado");
    }
}

void SaleForm::Activate()
{
    station().areas.select("cot1").setOrder(indiceactual.value_or(QString()));
    if (datachanged()) // by one of the dialogs
        save();
    m_page->refreshCustomerKey();
}

/// Unlike other data-entry forms, this one also closes while it stands on no sale.
bool SaleForm::Release()
{
    if (!QueryUnload())
        return false;
    desktop().dismiss(*this);
    return true;
}

void SaleForm::Destroy()
{
    for (Form* dialog : {m_notes.data(), m_customerKey.data()}) {
        if (dialog)
            dialog->Release();
    }
    kzformtab::Destroy();
}

void SaleForm::Unload()
{
    kzformtab::Unload();
    m_page->grid().unlink();
}

void SaleForm::keyPressEvent(QKeyEvent* event)
{
    m_till == Till::Older && event->key() == Qt::Key_Escape ? requestClose()
                                                            : kzformtab::keyPressEvent(event);
}

void SaleForm::resizeEvent(QResizeEvent* event)
{
    kzformtab::resizeEvent(event);
    growText(*this, size());
    list().setRowHeight(3 * body()->fontMetrics().height() / 2);
}

// Storing and showing

void SaleForm::settleEdits()
{
    // The header goes first: the line's edit may change the total, and then its change, over one typed by
    // hand.
    if (m_page->grid().hasEdit())
        sale().commit();
    m_page->grid().storeEdit();
}

bool SaleForm::save()
{
    station().areas.select("cot1");
    if (!writebuffer())
        return false;
    settleEdits();
    return kzformtab::save();
}

void SaleForm::Refresh()
{
    settleEdits();
    sale().commit();
    m_page->applyLock();
    kzformtab::Refresh();
    for (Form* dialog : {m_notes.data(), m_customerKey.data()}) {
        if (dialog && dialog->isOpen())
            dialog->Refresh();
    }
}

bool SaleForm::showSale()
{
    if (!save())
        return false;
    pages().setCurrentIndex(0);
    return !sale().eof();
}

// The record protocol

bool SaleForm::cmdNew()
{
    if (!mayNavigate() || !keepHeaderEdits())
        return false;
    if (startSale())
        queueCodeEntry();
    return true;
}

bool SaleForm::startSale()
{
    Table& sales = sale();
    sales.append(newSale(station(), GetRandomNIP(sales, "numcot1", station().random), m_till));
    sales.commit();
    pages().setCurrentIndex(0);
    Refresh();
    // The older till fixes the currency before there is a line, and a refusal leaves the sale waiting.
    if (m_till == Till::Older && !fixCurrency())
        return false;
    Activate();
    return true;
}

/// What was typed into the sale before is stored first. A box that refuses it keeps the cashier there, as
/// every other command does; but a header that cannot be stored, of which the user has been told, does not
/// hold up the next customer, and loses its changes.
bool SaleForm::keepHeaderEdits()
{
    if (!writebuffer())
        return false;
    if (!save())
        sale().revert();
    return true;
}

bool SaleForm::mayNavigate()
{
    station().areas.select("cot1");
    return !m_viewOnly;
}

bool SaleForm::cmdDelete()
{
    return mayNavigate() && station().user.sys_nivusuario == 1 && kzformtab::cmdDelete();
}

Navigation SaleForm::cmdMoveRecno()
{
    return mayNavigate() ? kzformtab::cmdMoveRecno() : FILE_OK;
}

Navigation SaleForm::cmdGoTop()
{
    return mayNavigate() ? kzformtab::cmdGoTop() : FILE_CANCEL;
}

Navigation SaleForm::cmdPrev()
{
    return mayNavigate() ? kzformtab::cmdPrev() : FILE_CANCEL;
}

Navigation SaleForm::cmdNextReg()
{
    return mayNavigate() ? kzformtab::cmdNextReg() : FILE_CANCEL;
}

Navigation SaleForm::cmdGoBottom()
{
    return mayNavigate() ? kzformtab::cmdGoBottom() : FILE_CANCEL;
}

} // namespace dolvex
