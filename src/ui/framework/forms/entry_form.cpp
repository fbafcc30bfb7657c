// The life of the data-entry form, and its errors.

#include "ui/framework/forms/entry_form.h"

#include "base/text.h"
#include "station/errhand.h"
#include "ui/framework/forms/control_locking.h"
#include "ui/framework/forms/messages.h"

#include <QMenuBar>
#include <QStatusBar>

namespace dolvex {

kzform::kzform(Context& context, const QString& caption, QStringList tables)
    : BaseForm(context, caption, std::move(tables))
    , aErrorMsg{INSERTTRIGFAIL_LOC, UPDATETRIGFAIL_LOC, DELETETRIGFAIL_LOC}
{}

kzforma::kzforma(Context& context, const QString& caption, QStringList tables)
    : kzform(context, caption, std::move(tables))
{}

// Opening and closing

void kzform::Init()
{
    BaseForm::Init();
    bufferTables();
    addtomenu();
}

void kzform::bufferTables()
{
    if (station().run.lEnTransaccion)
        return;
    for (const QString& alias : tables())
        station().areas.use(alias).setBuffered(true);
    if (table())
        table()->setBuffered(true);
}

void kzform::Activate()
{
    desktop().window().statusBar()->showMessage(windowTitle());
    if (!hasOwnTable())
        return;

    const bool wasClosed = !station().areas.find(initialAlias());
    Table& rows = station().areas.select(initialAlias());
    if (wasClosed)
        bufferTables();
    else if (!rows.eof())
        return;

    if (rows.eof())
        rows.skip(-1);
    refreshform();
    if (rows.eof()) {
        desktop().tell(ENTERADDMODE_LOC, APPTITLE_LOC, Icon::Information);
        startEmptyTable();
    }
}

bool kzform::QueryUnload()
{
    return writebuffer() && (!hasOwnTable() || settleRow());
}

bool kzform::Release()
{
    return (hasOwnTable() ? cmdMoveRecno() == FILE_OK : writebuffer()) && BaseForm::Release();
}

void kzform::Destroy()
{
    removefrommenu();
    BaseForm::Destroy();
}

void kzform::Unload()
{
    desktop().window().statusBar()->clearMessage();
    // The form may be closing from under another one, whose table is the selected one.
    if (hasOwnTable() && station().areas.find(initialAlias()))
        station().areas.select(initialAlias());
    if (leaveRow() || !datachanged())
        return;

    const bool kept = desktop().confirm("¿Desea guardar sus cambios?", "Guardar o Revertir sus cambios")
                      && desktop().guard().run([this] { table()->commit(OnConflict::Overwrite); });
    // With no form left to show it, a change that cannot be stored must not stay in the buffer.
    if (!kept)
        table()->revert();
    lastChangesSettled(kept);
}

// Errors

Continuation kzform::Error(const RuntimeError& error, int)
{
    switch (error.number()) {
    case ErrorNumber::RecordOutOfRange:
        if (!ignoresRecordOutOfRange()) {
            desktop().tell(
                "Si es la primera vez que utiliza este archivo, ingnore este mensaje, en caso contrario, "
                "necesitará dar mantenimiento a la base de datos en el menú de utilerías.",
                "Registro fuera de intervalo", Icon::Information);
        }
        break;
    case ErrorNumber::ComponentFailed:
    case ErrorNumber::ComponentRefused:
        break;
    case ErrorNumber::UpdateConflict:
        desktop().guard().run([this] { settleConflict(); });
        break;
    case ErrorNumber::TriggerFailed:
        desktop().guard().run([&] { reportTrigger(error); });
        break;
    case ErrorNumber::RowRuleFailed:
        if (station().run.DEBUGMODE)
            desktop().notice(TABLERULEFAIL_LOC);
        break;
    case ErrorNumber::FieldRuleFailed:
        desktop().beep();
        desktop().tell(error.message().remove('"'), APPTITLE_LOC);
        break;
    default:
        return askHowToGoOn(station(),
                            error.message() + '\r' + METHOD_LOC + objectName() + '.' + error.procedure()
                                + '\r' + LINENUM_LOC + QString::number(error.where().line),
                            ERRORTITLE_LOC);
    }
    return Continuation::Continue;
}

void kzform::settleConflict()
{
    const Answer answer = desktop().ask(
        {"Otro usuario modificó el mismo registro instantes despúes de que Usted realizó sus cambios.\r\r"
         "Oprima el botón \"SI\" para escribir sus cambios ó el botón \"NO\" para actualizar el registro con los "
         "cambios del otro usuario.",
         "El registro fué modificado por otro usuario.", Icon::Stop, Buttons::YesNo});
    if (answer == Answer::Yes) {
        desktop().notice("Se están guardando los cambios...");
        station().areas.current().commit(OnConflict::Overwrite);
        refreshform();
    } else {
        desktop().notice("El registro se actualizó con los cambios del otro usuario...");
        Restore();
    }
}

void kzform::reportTrigger(const RuntimeError& error)
{
    const QString statement = error.statement().trimmed();
    const bool isDelete = statement.startsWith("DELETE", Qt::CaseInsensitive);
    desktop().tell(aErrorMsg[isDelete                                              ? 2
                             : statement.startsWith("UPDATE", Qt::CaseInsensitive) ? 1
                                                                                   : 0],
                   APPTITLE_LOC);
    if (isDelete)
        Restore();
}

// The window menu

QMenu* kzform::windowMenu() const
{
    for (QMenu* menu : desktop().menus().bar().findChildren<QMenu*>()) {
        if (!blocksOthers() && sameName(menu->objectName(), u"Ventana"))
            return menu;
    }
    return nullptr;
}

void kzform::addtomenu()
{
    if (QMenu* menu = windowMenu())
        menu->addAction(windowTitle(), this, [this] { desktop().activate(*this); });
}

void kzform::removefrommenu(const QString& caption)
{
    const QMenu* menu = windowMenu();
    const QList<QAction*> bars = menu ? menu->actions() : QList<QAction*>();
    const auto last = std::find_if(bars.rbegin(), bars.rend(), [&](const QAction* bar) {
        return bar->text() == (caption.isEmpty() ? windowTitle() : caption);
    });
    if (last != bars.rend())
        delete *last;
}

// Services for derived forms

void kzform::waitmode(bool busy)
{
    busy ? body()->setCursor(Qt::WaitCursor) : body()->unsetCursor();
}

void kzform::setdataenv()
{
    if (station().folders.DATA_FULLPATH.isEmpty())
        return;
    for (const QString& alias : tables())
        station().areas.reopenIn(alias, station().folders.DATA_FULLPATH);
    bufferTables();
}

void kzform::restoreallprop(QWidget* container)
{
    applyEditMode(container ? *container : *body(), editmode, !editmode);
}

} // namespace dolvex
