// The record protocol of the remote-table form.

#include "ui/framework/forms/remote_form.h"

#include "station/auditing.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/grid.h"
#include "ui/framework/forms/messages.h"

#include <QDialogButtonBox>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace dolvex {
namespace {

enum AuditedEvent {
    Opened = 1,
    Added = 2,
    Moved = 3,
    Closed = 8,
    Reverted = 51,
    Saved = 52,
    ClosedSaving = 61,
    ClosedReverting = 62,
    DeletionDeclined = 71,
    Deleted = 72,
};

void enableControls(QWidget& widget, bool enabled)
{
    if (const auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        if (pages->count() > 0)
            enableControls(*pages->widget(0), enabled);
    } else if (dynamic_cast<OptionGroup*>(&widget) || qobject_cast<QDialogButtonBox*>(&widget)) {
        for (QAbstractButton* button : widget.findChildren<QAbstractButton*>())
            button->setEnabled(enabled);
    } else if (dynamic_cast<BoundControl*>(&widget)) {
        widget.setEnabled(enabled);
    } else if (!dynamic_cast<kzgrid*>(&widget)) {
        for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            enableControls(*child, enabled);
    }
}

void collectValues(QWidget& widget, Assignments& pairs)
{
    if (const auto* control = dynamic_cast<BoundControl*>(&widget)) {
        const QString& source = control->source().name();
        const Value value = control->controlValue();
        if (!source.isEmpty() && (value.isNull() || !value.isEmpty()))
            pairs.emplace_back(source.mid(source.indexOf('.') + 1), value);
    } else if (!dynamic_cast<kzgrid*>(&widget)) {
        for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            collectValues(*child, pairs);
    }
}

} // namespace

kzfrmsql::kzfrmsql(Context& context, const QString& caption, QStringList tables)
    : kzform(context, caption, std::move(tables))
{
    editmode = false;
}

void kzfrmsql::audit(int event) const
{
    auditEvent(station(), event, windowTitle());
}

// Opening and closing

void kzfrmsql::Init()
{
    audit(Opened);
    kzform::Init();
}

bool kzfrmsql::Release()
{
    if (!kzform::Release())
        return false;
    audit(Closed);
    return true;
}

void kzfrmsql::lastChangesSettled(bool kept)
{
    audit(kept ? ClosedSaving : ClosedReverting);
}

bool kzfrmsql::ignoresRecordOutOfRange() const
{
    const ForeignVariable& flag = station().run.oDesdePrandel;
    return flag && flag->holds<bool>();
}

// Moving

void kzfrmsql::pointerMoved()
{
    m_inserted = {};
    if (m_auditsMoves)
        audit(Moved);
}

Navigation kzfrmsql::gobottom()
{
    const QScopedValueRollback quiet(m_auditsMoves, false);
    return cmdGoBottom();
}

// Changing rows

qint64 kzfrmsql::remoteKey() const
{
    if (m_inserted.key != 0 && (!table() || table()->recno() == m_inserted.recno))
        return m_inserted.key;
    return table() && table()->layout().find(sqlId) ? table()->get(sqlId).integer() : 0;
}

bool kzfrmsql::addresses(qint64 key)
{
    nId = key;
    if (key == 0)
        desktop().tell("El registro no tiene clave en la tabla remota, que quedó sin cambios.", APPTITLE_LOC);
    return key != 0;
}

void kzfrmsql::getcontrolandvalues()
{
    SourceAndValues.clear();
    collectValues(*body(), SourceAndValues);
}

bool kzfrmsql::cmdNew()
{
    if (!leaveRow())
        return false;
    if (existtablesql()) {
        getcontrolandvalues();
        nId = 0;
        if (setfieldsandvaluessql() && addrecordsql(sqlBd, sqlNameTable, sNameFields, sValuesSql))
            audit(Added);
        m_inserted = {table() ? table()->recno() : 0, nId};
        switchEditMode(true);
    } else {
        desktop().tell("No existe la Tabla: " + sqlNameTable + " en la BD", "ExistTables-AgregaRegistro");
    }
    refreshform();
    return true;
}

void kzfrmsql::rowCommitted()
{
    if (existtablesql() && addresses(remoteKey())) {
        getcontrolandvalues();
        if (updaterecordsql(sqlBd, sqlNameTable, sqlId, nId))
            audit(Saved);
    }
    switchEditMode(false);
}

bool kzfrmsql::cmdDelete(qint64 key)
{
    nId = key;
    if (!desktop().confirm("Desea borrar el registro actual", DELETEWARN_LOC)) {
        audit(DeletionDeclined);
        return false;
    }
    const bool deleted =
        existtablesql() && addresses(key) && deleterecordsql(sqlBd, sqlNameTable, sqlId, key);
    if (deleted)
        audit(Deleted);
    refreshform();
    return deleted;
}

void kzfrmsql::Restore()
{
    kzform::Restore();
    audit(Reverted);
}

Answer kzfrmsql::asktosave()
{
    const Answer answer = kzform::asktosave();
    if (answer == Answer::No)
        switchEditMode(false);
    return answer;
}

// Edit mode

void kzfrmsql::switchEditMode(bool on)
{
    if (station().settings.CFG_UseChanged != Value(true))
        return;
    editmode = on;
    setallprop();
}

void kzfrmsql::setallprop(QWidget* container)
{
    enableControls(container ? *container : *body(), editmode);
}

} // namespace dolvex
