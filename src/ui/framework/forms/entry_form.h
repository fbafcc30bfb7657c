#pragma once

#include "ui/framework/forms/base_form.h"

#include <array>

namespace dolvex {

/// Shows and edits the rows of the selected table one at a time, under optimistic row buffering.
///
/// Every way of leaving a row goes through one guard: what is being typed is flushed, a new row that was
/// never touched is dropped, and a changed row is saved, after asking where the station is set to ask.
class kzform : public BaseForm {
public:
    explicit kzform(Context& context, const QString& caption = "KzForm", QStringList tables = {});

    Navigation cmdGoTop() override;
    Navigation cmdPrev() override;
    Navigation cmdNextReg() override;
    Navigation cmdGoBottom() override;
    Navigation cmdMoveRecno() override;
    bool cmdNew() override;
    bool cmdDelete() override;
    bool save() override;
    void Restore() override;

    /// Yes when the row was saved, No when it was reverted, Cancel when it is still changed.
    virtual Answer asktosave();
    bool datachanged() const;
    bool isnewandempty() const;
    /// The active control's value reaches its field as leaving the control would take it there: false when it
    /// is no value, or its rules refuse it.
    bool writebuffer() { return settleControls(); }
    /// Nothing is painted before the event loop runs again, so the refresh cannot flicker.
    void refreshform() { Refresh(); }

    void Activate() override;
    bool QueryUnload() override;
    /// Refused while the guard refuses and while the table is past its end. A form without a table of its
    /// own closes unless what is typed into it is refused, and then asks about what could not be saved.
    bool Release() override;

    void waitmode(bool busy);
    /// Opens the form's own tables again, in the containers of DATA_FULLPATH; other forms keep theirs.
    void setdataenv();
    /// As setallprop(), but labels and the like that lie directly in the container get the opposite state.
    void restoreallprop(QWidget* container = nullptr);

    /// A modeless form lists itself in the menu named "Ventana", where there is one.
    void addtomenu();
    void removefrommenu(const QString& caption = {});

    /// For a failed insert, update and delete trigger.
    std::array<QString, 3> aErrorMsg;

protected:
    void Init() override;
    void Destroy() override;
    void Unload() override;
    Continuation Error(const RuntimeError& error, int attempt) override;

    /// The selected table; null when there is none.
    Table* table() const { return station().areas.selected(); }
    /// The guard without the flush; false when the user is to stay on the row.
    bool settleRow();
    bool leaveRow() { return writebuffer() && settleRow(); }

    /// @name Where a derived form can step in
    /// @{
    /// After a navigation method's skip or jump, wherever it has led.
    virtual void pointerMoved() {}
    virtual void rowCommitted() {}
    /// The form has closed on a changed row, and its changes were stored or reverted.
    virtual void lastChangesSettled(bool /*kept*/) {}
    virtual void startEmptyTable() { cmdNew(); }
    virtual bool ignoresRecordOutOfRange() const { return station().run.odesdetulmo; }
    /// @}

private:
    bool hasOwnTable() const { return !initialAlias().isEmpty(); }
    Navigation step(Direction direction);
    void bufferTables();
    void settleConflict();
    void reportTrigger(const RuntimeError& error);
    QMenu* windowMenu() const;
};

/// A kzform by another name, for dialogs that edit fields of another form's row.
class kzforma : public kzform {
public:
    explicit kzforma(Context& context, const QString& caption = "KzForma", QStringList tables = {});
};

} // namespace dolvex
