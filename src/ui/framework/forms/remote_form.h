#pragma once

#include "ui/framework/forms/entry_form.h"

namespace dolvex {

/// A data-entry form whose New, Save and Delete go to a table behind an ODBC data source.
///
/// It navigates and edits its local table as any kzform, but New and Delete leave that table alone. A bound
/// control feeds the remote column that is spelled as its field. No connection is kept between operations.
class kzfrmsql : public kzform {
public:
    explicit kzfrmsql(Context& context, const QString& caption = "Forma SQL", QStringList tables = {});

    /// Inserts a remote row of the values shown. Until the form moves on, Save and Delete address that row.
    bool cmdNew() override;
    /// For the remote row of the current record.
    bool cmdDelete() override { return cmdDelete(remoteKey()); }
    bool cmdDelete(qint64 key);
    void Restore() override;
    Answer asktosave() override;
    bool Release() override;
    /// cmdGoBottom() without its audit entry.
    Navigation gobottom();

    void cmdchange() override { switchEditMode(true); }
    /// Unlike other forms', this one's controls are enabled while editmode is true.
    void setallprop(QWidget* container = nullptr) override;

    /// @name The remote operations
    /// Each tells the user of its own failure.
    /// @{
    bool existtablesql();
    void getcontrolandvalues();
    bool setfieldsandvaluessql();
    bool addrecordsql(const QString& source, const QString& table, const QStringList& columns,
                      const Values& values);
    bool updaterecordsql(const QString& source, const QString& table, const QString& keyColumn, qint64 key);
    bool deleterecordsql(const QString& source, const QString& table, const QString& keyColumn, qint64 key);
    /// The largest key: null for an empty table, 0 after a failure.
    Value localizaid(const QString& source, const QString& table);
    /// The key of the first row whose \a column holds \a value; 0 when there is none.
    qint64 localizareg(const QString& source, const QString& table, const QString& column,
                       const Value& value);
    /// @}

    QString sqlBd; ///< The name of the data source, which holds the login too.
    QString sqlNameTable;
    QString sqlId;  ///< The remote key column. The local table keeps each row's key in a field of that name.
    qint64 nId = 0; ///< The key that was last addressed.

    Assignments SourceAndValues; ///< What the controls hold, by field name.
    QStringList sNameFields;     ///< The columns of the next insert.
    Values sValuesSql;           ///< Their values.
    Assignments sModify;         ///< What the last update set.

protected:
    void Init() override;
    void pointerMoved() override;
    void rowCommitted() override;
    void lastChangesSettled(bool kept) override;
    void startEmptyTable() override {}
    bool ignoresRecordOutOfRange() const override;

private:
    struct Insertion {
        qint64 recno = 0; ///< The local row that was shown.
        qint64 key = 0;
    };

    qint64 remoteKey() const;
    bool addresses(qint64 key);
    void switchEditMode(bool on);
    void audit(int event) const;

    Insertion m_inserted;
    bool m_auditsMoves = true;
};

} // namespace dolvex
