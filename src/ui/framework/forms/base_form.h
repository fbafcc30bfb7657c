#pragma once

#include <filesystem>

#include "ui/desktop/form.h"
#include "ui/framework/context.h"
#include "ui/framework/controls/control_source.h"

namespace dolvex {

/// What the navigation methods answer.
enum Navigation {
    FILE_OK,
    FILE_BOF,   ///< On the first row.
    FILE_EOF,   ///< On the last row, or past it.
    FILE_CANCEL ///< The move was refused, or there was nowhere to go.
};

/// What dialogs and data-entry forms have in common: their tables, their remembered position, and the record
/// protocol through which the toolbars drive them. Here the protocol does nothing.
class BaseForm : public Form {
public:
    Context& context() const { return m_context; }
    Station& station() const { return m_context.station; }

    /// The form's own table; empty when it has none.
    QString initialAlias() const { return m_tables.value(0); }

    /// @name The record protocol
    /// @{
    virtual Navigation cmdGoTop() { return FILE_CANCEL; }
    virtual Navigation cmdPrev() { return FILE_CANCEL; }
    virtual Navigation cmdNextReg() { return FILE_CANCEL; }
    virtual Navigation cmdGoBottom() { return FILE_CANCEL; }
    /// Leaves the current row in order, without moving.
    virtual Navigation cmdMoveRecno() { return FILE_OK; }
    virtual bool cmdNew() { return false; }
    virtual bool cmdDelete() { return false; }
    virtual bool save() { return true; }
    virtual void Restore() {}
    virtual void cmdchange() {}
    /// @}

    /// Positions are kept in the station's INI file, under \a entry or else under the caption.
    virtual void savewindowpos(const QString& entry = {});
    virtual void restorewindowpos(const QString& entry = {});

    /// Applies editmode to the controls of \a container, or of the whole form.
    virtual void setallprop(QWidget* container = nullptr);

    /// The record toolbar, the explorer and their keys act only on a form that has this set.
    bool ctoolbar = false;
    /// True locks the controls when setallprop() runs.
    bool editmode = true;
    /// The table that the explorer searches instead of the form's own.
    QString sAliasBusqueda;
    /// A form that gives this a value is told there which tag its index chooser has set.
    std::optional<QString> indiceactual;

protected:
    /// Opens \a tables and selects the first, which is the form's own.
    BaseForm(Context& context, const QString& caption, QStringList tables);

    const QStringList& tables() const { return m_tables; }
    void openTables();
    /// The source for a control, such as field("cot1.remision").
    ControlSource field(const QString& aliasDotField) const { return {station().areas, aliasDotField}; }

    /// Restores the position, switches Caps Lock on and sets the background picture.
    void Init() override;
    /// Stores the position.
    void Destroy() override;

private:
    /// A position as the positions file held it, and how that file was then. A form that closes and opens
    /// again at every scan does not read the file each time: only once it has changed.
    struct KnownPosition {
        QString path;
        QString key;
        QString position;
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
    };

    QString positionsFile() const;
    std::optional<QString> knownPosition(const QString& path, const QString& key) const;
    void knowPosition(const QString& path, const QString& key, const QString& position);

    Context& m_context;
    QStringList m_tables;
    std::optional<KnownPosition> m_knownPosition;
};

/// The base of every dialog that does not maintain a table row by row.
class kzforma0 : public BaseForm {
public:
    explicit kzforma0(Context& context, const QString& caption = "Form", QStringList tables = {});

protected:
    void Init() override;
};

} // namespace dolvex
