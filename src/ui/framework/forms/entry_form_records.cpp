// The record protocol of the data-entry form.

#include "ui/framework/forms/entry_form.h"
#include "ui/framework/forms/messages.h"

namespace dolvex {

// The guard

bool kzform::datachanged() const
{
    const QString states = table() ? table()->fieldStates() : QString();
    return states.contains('2') || states.contains('4');
}

bool kzform::isnewandempty() const
{
    const QString states = table() ? table()->fieldStates() : QString();
    return !states.isEmpty() && states.count('3') == states.size();
}

bool kzform::settleRow()
{
    if (isnewandempty())
        Restore();
    else if (datachanged())
        return asktosave() != Answer::Cancel;
    return true;
}

Answer kzform::asktosave()
{
    const Answer answer =
        station().settings.CFG_PreguntarGuardarCambios
            ? desktop().ask({SAVECHANGES_LOC, APPTITLE_LOC, Icon::Question, Buttons::YesNoCancel})
            : Answer::Yes;
    if (answer == Answer::No)
        Restore();
    return answer == Answer::Yes && !save() ? Answer::Cancel : answer;
}

// Changing rows

bool kzform::save()
{
    if (!writebuffer())
        return false;
    if (!datachanged())
        return true;
    if (!perform([this] { table()->commit(); }))
        return false;
    rowCommitted();
    refreshform(); // other stations may have changed other fields
    desktop().notice(INFSAVED_LOC);
    return true;
}

void kzform::Restore()
{
    Table* rows = table();
    if (!rows)
        return;
    rows->revert();
    if (rows->eof())
        rows->skip(-1);
    refreshform();
    if (rows->eof() && hasOwnTable())
        Release();
}

bool kzform::cmdNew()
{
    if (!table() || !leaveRow())
        return false;
    table()->append();
    refreshform();
    return true;
}

bool kzform::cmdDelete()
{
    if (!table())
        return false;
    if (station().settings.cfg_preguntarantesdeeliminar
        && !desktop().confirm(DELETEREC_LOC, DELETEWARN_LOC, Answer::No))
        return false;

    Table& rows = *table();
    if (rows.isAppended()) {
        Restore();
        return true;
    }
    if (rows.eof())
        return true;

    const qint64 removed = rows.recno();
    const bool deleted = perform([&rows] {
        rows.remove();
        rows.commit();
    });
    if (!deleted) {
        Restore(); // a deletion left in the buffer would go through unasked with the next save
        return false;
    }

    rows.skip();
    if (!rows.eof() && rows.recno() == removed)
        return false;
    if (rows.eof())
        rows.skip(-1);
    refreshform();
    if (rows.eof())
        desktop().confirm(ADDNEWREC_LOC, APPTITLE_LOC) ? cmdNew() : Release();
    return true;
}

// Moving

Navigation kzform::step(Direction direction)
{
    const bool forward = direction == Direction::Forward;
    const Navigation atEnd = forward ? FILE_EOF : FILE_BOF;
    const auto isAtEnd = [&] { return forward ? table()->eof() : table()->bof(); };
    if (table() && isAtEnd())
        return atEnd;
    if (!table() || !leaveRow())
        return FILE_CANCEL;

    const qint64 before = table()->recno();
    table()->skip(forward ? 1 : -1);
    pointerMoved();
    if (isAtEnd()) { // the row at the end stays current, and the form stays as it is
        if (forward)
            table()->skip(-1);
        return atEnd;
    }
    if (table()->recno() == before)
        return FILE_CANCEL;
    refreshform();
    return FILE_OK;
}

Navigation kzform::cmdPrev()
{
    return step(Direction::Backward);
}

Navigation kzform::cmdNextReg()
{
    return step(Direction::Forward);
}

Navigation kzform::cmdGoTop()
{
    if (!table() || !leaveRow())
        return FILE_CANCEL;
    const qint64 before = table()->recno();
    table()->goTop();
    pointerMoved();
    if (table()->recno() == before)
        return FILE_CANCEL;
    refreshform();
    return table()->eof() ? FILE_EOF : FILE_BOF;
}

Navigation kzform::cmdGoBottom()
{
    if (!table() || !writebuffer())
        return FILE_CANCEL;
    const bool dropsNewRow = isnewandempty();
    if (!settleRow())
        return FILE_CANCEL;
    const qint64 before = table()->recno();
    table()->goBottom();
    pointerMoved();
    if (!dropsNewRow && table()->recno() == before)
        return FILE_CANCEL;
    if (!table()->eof())
        refreshform();
    return FILE_EOF;
}

Navigation kzform::cmdMoveRecno()
{
    if (table() && table()->eof())
        return FILE_EOF;
    if (!leaveRow())
        return FILE_CANCEL;
    refreshform();
    return FILE_OK;
}

} // namespace dolvex
