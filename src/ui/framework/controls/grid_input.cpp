// What keys and the mouse do in a grid, and the editing of its cells.

#include "ui/desktop/form.h"
#include "ui/framework/controls/grid.h"
#include "ui/framework/controls/grid_view.h"
#include "ui/framework/controls/text_box.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QScrollBar>

namespace dolvex {
namespace {

using RowMove = std::function<void(Table&)>;

/// Stops at either end of the table, on a row.
RowMove skipping(int rows)
{
    // A page down with five rows left skips past the last one and leaves the table at its end,
    // where there is no row to show. goBottom() then brings it back to the last row.
    return [rows](Table& table) {
        table.skip(rows);
        if (table.eof())
            table.goBottom();
    };
}

bool isEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Enter, Escape and Backspace carry a text too, but a control character, which isPrint() turns
// down. That is why handleKey() has to name Backspace and Delete by themselves.
bool typesText(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.text().front().isPrint()
           && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

bool kzgrid::eventFilter(QObject* watched, QEvent* event)
{
    const bool onRows = watched == m_view->viewport();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == m_editor)
            return handleEditorKey(key);
        // Tab is left to Qt here, so it leaves the grid. Only an open editor makes it step between
        // the cells, in handleEditorKey().
        if (onRows || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
            return false;
        event->setAccepted(handleKey(key)); // one that is not accepted goes on to the form, past the view
        return true;
    }
    case QEvent::InputMethod:
        return watched == m_view && handleComposed(static_cast<QInputMethodEvent&>(*event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (onRows)
            handleClick(static_cast<const QMouseEvent&>(*event));
        // Presses on the rows end here, whatever the button, so Qt's view never acts on them
        // itself.
        return onRows;
    case QEvent::Wheel:
        // Only a purely vertical turn goes to the grid's own scroll bar. One with a sideways part
        // stays with the view.
        return onRows && static_cast<QWheelEvent*>(event)->angleDelta().x() == 0
               && QCoreApplication::sendEvent(m_scrollBar, event);
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The edit's rule runs behind the step that left it: a save or a close that comes first runs it.
        if (watched == m_editor && event->type() == QEvent::FocusOut
            && isUsersMove(static_cast<const QFocusEvent&>(*event).reason(), m_desktop)) {
            if (Form* form = Form::of(this))
                form->noteLeft(*this);
        }
        if (watched != m_view)
            return false;
        // Opening an editor takes the focus from the view as well, but m_editor is set by then, so
        // that does not count as leaving the grid.
        alDejandoGrid = event->type() == QEvent::FocusOut && !m_editor;
        if (alDejandoGrid && isUsersMove(static_cast<const QFocusEvent&>(*event).reason(), m_desktop))
            leaveCell();
        return false;
    case QEvent::Resize:
        if (onRows && !m_editor)
            perform([this] { showCurrentRow(); });
        return false;
    default:
        return false;
    }
}

/// Without \a moveRow the row stays.
void kzgrid::moveTo(const RowMove& moveRow, int column)
{
    // The edit is handed over first, while the table and m_column still point at the cell it was
    // typed in. If flush() answers false, neither of them moves.
    perform([&] {
        Table* source = flush() ? table() : nullptr;
        if (!source)
            return;
        // This must come before m_column changes, because leaveCell() finds the column's rule by
        // it.
        if (moveRow || column != m_column)
            leaveCell();
        if (!alDejandoGrid)
            anRecnoGrid = 0;
        if (moveRow)
            moveRow(*source);
        // Tab in the last of five columns asks for column 5 and gets 4, and Left in the first asks
        // for -1 and gets 0: the ends do not wrap round.
        m_column = std::clamp(column, 0, m_page.columnCount() - 1);
        if (afterRowColChange)
            afterRowColChange();
    });
    // The return above leaves only the first step, so the current row is shown again also when the
    // edit was not handed over.
    perform([this] { showCurrentRow(); });
    m_view->scrollTo(m_page.index(0, m_column));
}

void kzgrid::leaveCell()
{
    if (m_column < m_page.columnCount() && m_page.columns()[m_column].onLeave)
        perform(m_page.columns()[m_column].onLeave);
}

// Serves both the grid and its open editor. With an editor open, moveTo() hands the edit over
// before the row or column changes.
bool kzgrid::handleNavigationKey(const QKeyEvent& key)
{
    const auto moveRow = [this](const RowMove& move) {
        moveTo(move, m_column);
        return true;
    };
    switch (key.key()) {
    case Qt::Key_Up:
        return moveRow(skipping(-1));
    case Qt::Key_Down:
        return moveRow(skipping(1));
    case Qt::Key_PageUp:
        return moveRow(skipping(-m_view->capacity()));
    case Qt::Key_PageDown:
        return moveRow(skipping(m_view->capacity()));
    default:
        break;
    }
    // Enter on a cell that cannot be edited is not used up here: handleKey() then answers false as
    // well, and the key goes on to the form.
    if (!isEnter(key) || (!m_editor && !canEdit()))
        return false;
    // With four columns, Enter goes from 0 to 1, 2 and 3, and from there down a row, staying in
    // column 3.
    if (m_column + 1 == m_page.columnCount())
        return moveRow(skipping(1));
    moveTo({}, m_column + 1);
    return true;
}

bool kzgrid::handleKey(const QKeyEvent& key)
{
    if (handleNavigationKey(key))
        return true;
    if (key.key() == Qt::Key_Home || key.key() == Qt::Key_End) {
        moveTo(key.key() == Qt::Key_Home ? &Table::goTop : &Table::goBottom, m_column);
    } else if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) {
        moveTo({}, m_column + (key.key() == Qt::Key_Left ? -1 : 1));
    } else if (canEdit()
               && (typesText(key) || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)) {
        // The key that opens the editor is also its first input, so it is sent on once the box is
        // there. openEditor() makes no box when the current row is not on the page, hence the
        // test.
        perform([this] { openEditor(); });
        if (m_editor)
            QCoreApplication::sendEvent(m_editor, std::unique_ptr<QKeyEvent>(key.clone()).get());
    } else {
        return false;
    }
    return true;
}

/// What an input method composes starts the cell as a typed letter does, its accent kept.
bool kzgrid::handleComposed(QInputMethodEvent& input)
{
    // An event with neither text opens nothing. Nor does one on a number or a logical field, and
    // true is answered all the same, so the view never sees it.
    const bool typesText = !input.commitString().isEmpty() || !input.preeditString().isEmpty();
    if (typesText && composesText()) {
        perform([this] { openEditor(); });
        if (m_editor)
            QCoreApplication::sendEvent(m_editor, &input);
    }
    return true;
}

bool kzgrid::handleEditorKey(const QKeyEvent& key)
{
    // Comes before the test for a null value, so that Escape also gets the user out of an entry
    // that the box does not accept.
    if (key.key() == Qt::Key_Escape) {
        closeEditor();
        return true;
    }
    if (m_editor->controlValue().isNull()) // the box itself says what is wrong
        return false;
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        moveTo({}, m_column + (key.key() == Qt::Key_Tab ? 1 : -1));
        return true;
    }
    // Left, Right, Home and End are not among the navigation keys, so they stay with the box and
    // move its text cursor.
    return handleNavigationKey(key);
}

void kzgrid::handleClick(const QMouseEvent& click)
{
    const QModelIndex cell = m_view->indexAt(click.pos());
    if (!cell.isValid())
        return;
    // The record's number is kept, not its place: the page may have turned by the time the
    // deferred step runs.
    const qint64 recno = m_page.rows()[cell.row()].recno;
    const bool isRight = click.button() == Qt::RightButton;
    const bool isDouble = click.type() == QEvent::MouseButtonDblClick;
    const QPoint below = m_view->viewport()->mapToGlobal(m_view->visualRect(cell).bottomLeft());
    // Not while Qt is delivering the click: storing the row that is left may have to ask something.
    m_desktop.defer(*this, [=, this] {
        // A click on the current record passes no row move, so the cell's leave rule runs only if
        // the column changes.
        const bool stays = table() && recno == table()->recno();
        moveTo(
            stays ? RowMove() : [recno](Table& table) { table.tryGo(recno); }, cell.column());
        // Looked up after the move. An editor that is still open means that its box refused the
        // edit, and then no menu comes up over it.
        const auto& onRightClick = m_page.columns()[cell.column()].onRightClick;
        if (isRight && onRightClick && !m_editor)
            onRightClick(below);
        else if (isDouble && canEdit())
            openEditor();
    });
}

// Editing

bool kzgrid::canEdit() const
{
    const Table* source = table();
    return source && !source->eof() && !m_readOnly && m_column < m_page.columnCount()
           && !m_page.columns()[m_column].readOnly;
}

// A field that is not in the layout counts as Any, and so takes no composed text.
bool kzgrid::composesText() const
{
    if (!canEdit())
        return false;
    const Layout& fields = table()->layout();
    const std::optional<size_t> field = fields.find(m_page.columns()[m_column].field);
    const FieldType type = field ? fields.fields()[*field].type : FieldType::Any;
    return type == FieldType::Character || type == FieldType::Memo;
}

void kzgrid::openEditor()
{
    // The row has to be on the page before its place is asked for, since the box is laid over that
    // place.
    showCurrentRow();
    if (m_page.currentRow() < 0)
        return;
    const GridColumn& column = m_page.columns()[m_column];
    m_editor = new TextBox(m_context, {m_context.station.areas, m_recordSource + '.' + column.field},
                           {.mask = column.mask, .strict = column.strict, .typedIsValue = true});
    // visualRect() answers in the viewport's coordinates, so the box must be a child of the
    // viewport to land on its cell.
    m_editor->setParent(m_view->viewport());
    m_editor->setGeometry(m_view->visualRect(m_page.index(m_page.currentRow(), m_column)));
    m_editor->onLeave = [this] { flush(); };
    m_editor->installEventFilter(this);
    // handOverEdit() compares with this to find a change that was made without typing.
    m_valueBeforeEdit = m_editor->controlValue();
    m_editor->show();
    // Comes last: it takes the focus from the view, and eventFilter() must find m_editor set by
    // then.
    m_editor->setFocus();
}

/// Drops what is typed.
void kzgrid::closeEditor()
{
    // Emptied first, because moving the focus and hiding the box send events that come back to
    // eventFilter(), and a second call must find nothing to close.
    TextBox* editor = std::exchange(m_editor, nullptr);
    if (!editor)
        return;
    // Without this, losing the focus below could hand over the very edit that is being dropped.
    editor->onLeave = {};
    editor->Refresh();
    if (editor == window()->focusWidget())
        m_view->setFocus();
    editor->hide();
    // The call may come from a key that the box is still handling, so it is deleted only once
    // control is back in the event loop.
    editor->deleteLater();
}

/// A rule that takes the edit back keeps the user on the cell, and drops the command that left it, as a box
/// that refuses what was typed does.
bool kzgrid::flush()
{
    // Three answers: nothing when the box or the cells refused, which makes this false; false when
    // the column's rule took the edit back; true when it stands. Only the first keeps the row from
    // moving.
    const std::optional<bool> taken = handOverEdit();
    if (taken == false) {
        m_desktop.refuseLeave();
        takeFocusBack();
    }
    return taken.has_value();
}

// flush() answers true also for an edit that a rule took back, so the refusals are compared as
// well. One more than before makes this false.
bool kzgrid::settle()
{
    const int refusals = m_desktop.refusals();
    return flush() && m_desktop.refusals() == refusals;
}

std::optional<bool> kzgrid::handOverEdit()
{
    if (!m_editor)
        return !m_cells || m_cells->flush() ? std::optional(true) : std::nullopt;
    // Asked before the flush, which may use up the entry. It makes retyping the same value count
    // as an edit.
    const bool typed = m_editor->hasEntry();
    if (!m_editor->flush())
        return std::nullopt;
    const bool changed = typed || m_editor->controlValue() != m_valueBeforeEdit;
    // The box goes before the rule runs, so a rule that causes another flush() finds no editor and
    // does not hand the edit over twice.
    closeEditor();
    bool taken = true;
    if (const auto& onEdited = m_page.columns()[m_column].onEdited; changed && onEdited)
        taken = onEdited();
    // Read again after the rule, which may have changed other fields of the row.
    Refresh();
    return taken;
}

/// On the cell that the edit was taken back from.
void kzgrid::takeFocusBack()
{
    const auto focus = [this] {
        const bool takes = isVisible() && !m_desktop.isBlocked(this);
        if (takes)
            m_view->setFocus(Qt::OtherFocusReason);
        return takes;
    };
    // Out of sight, behind the page that was turned to, it takes the focus once it can.
    if (!focus())
        m_desktop.defer(*this, focus);
}

} // namespace dolvex
