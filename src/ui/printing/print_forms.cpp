/*
 * Builds two modal forms on a shared base: one reprints a document by its number and kind, the
 * other prints a cheque by bank, account and number. The base lays out the boxes and buttons, and
 * its repoform calls the derived fetch and sends the result to the preview or the printer. Each
 * derived constructor adds its boxes first and its buttons last, with the boxes bound to its own
 * members, which fetch reads.
 */
#include "ui/printing/print_forms.h"

#include "base/text.h"
#include "printing/cheques.h"
#include "printing/reprint.h"
#include "ui/desktop/form.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/text_box.h"
#include "ui/reports/output.h"

#include <QFormLayout>

namespace dolvex {
namespace {

/// Some boxes that name a document, over the buttons that preview it, print it and close the form.
class PrintForm : public Form {
protected:
    PrintForm(Context& context, const QString& caption)
        : Form(context.desktop)
        , m_context(context)
        , m_boxes(new QFormLayout)
    {
        setObjectName("FrmImpre");
        setWindowTitle(caption);
        setTitleButtons({});
        auto* layout = new QVBoxLayout(body());
        layout->setContentsMargins(16, 16, 16, 12);
        layout->setSpacing(14);
        layout->addLayout(m_boxes);
        m_boxes->setSpacing(8);
    }

    Station& station() const { return m_context.station; }
    // An empty result means that the boxes do not yet name a document; repoform then moves the
    // focus instead of printing.
    virtual std::optional<Document> fetch() = 0;

    void addTextBox(const QString& label, const QString& name, QString& variable)
    {
        addBox(label, name, new TextBox(m_context, ControlSource(variable)));
    }

    kzcombo* addCombo(const QString& label, const QString& name, QString& variable, const QStringList& rows)
    {
        auto* combo = new kzcombo(m_context, ControlSource(variable));
        // Making the combo editable and giving it rows can change its current text. Signals stay
        // blocked until this method returns, so that filling the list does not pass for a choice
        // by the user.
        const QSignalBlocker notTheUsersChange(combo);
        combo->setEditable(true);
        combo->setCompleter(nullptr); // it would turn "Banco" into the first bank that begins so
        combo->setMinimumContentsLength(28);
        combo->setRows(rows);
        addBox(label, name, combo);
        return combo;
    }

    /// After the boxes, so that the buttons come last for the Tab key.
    void addButtons()
    {
        auto* buttons = new QHBoxLayout;
        // The cast holds because the constructor installs a QVBoxLayout on the body; a layout of
        // another family there would break it.
        static_cast<QBoxLayout*>(body()->layout())->addLayout(buttons);
        const auto add = [&](const char* name, const char* caption, const char* pictureName,
                             Guard::Step action) {
            auto* button = new kzcmdbutton(m_context, caption, std::move(action));
            button->setObjectName(name);
            button->setIcon(picture(pictureName));
            button->setIconSize({24, 24});
            buttons->addWidget(button);
            return button;
        };
        add("cmdPreview", "&Ver", "vista_previa", [this] {
            repoform(Output::Preview);
        })->setToolTip("Presentación preliminar.");
        add("cmdPrint", "&Imprimir", "imprimir", [this] {
            repoform(Output::Printer);
        })->setToolTip("Imprime el documento seleccionado");
        buttons->addStretch();
        add("cmdCerrar", "&Cerrar", "tb_close2", [this] { Release(); });
    }

    void Init() override
    {
        for (const char* table : {"cxc", "clientes", "cot1", "datcot1"})
            station().areas.use(table);
    }

private:
    void addBox(const QString& label, const QString& name, QWidget* box)
    {
        box->setObjectName(name);
        m_boxes->addRow(label, box);
    }

    void repoform(Output sTipoSalida)
    {
        // Fetching and sending both run inside tellingFailure, so a failure in either is handled
        // in one place. The notice is cleared after it returns, whether a document was sent or the
        // focus was moved.
        tellingFailure(desktop(), [&] {
            if (const std::optional<Document> document = fetch())
                sendDocument(desktop(), station(), *document, sTipoSalida);
            else
                focusFirstBlank();
        });
        desktop().clearNotice();
    }

    /// Every box must be filled, so after a refusal the user goes on where one is still empty.
    void focusFirstBlank()
    {
        // Rows are visited in the order in which they were added, so the topmost blank box gets
        // the focus. If none is blank, the focus stays where it was.
        for (int row = 0; row < m_boxes->rowCount(); ++row) {
            QWidget* box = m_boxes->itemAt(row, QFormLayout::FieldRole)->widget();
            const auto* list = qobject_cast<QComboBox*>(box);
            // A box that is not a QComboBox is taken for a QLineEdit without a check. Any new kind
            // of box passed to addBox needs a case of its own here.
            if (isBlank(list ? list->currentText() : static_cast<QLineEdit*>(box)->text()))
                return box->setFocus(Qt::OtherFocusReason);
        }
    }

    Context& m_context;
    QFormLayout* m_boxes;
};

class ReprintForm final : public PrintForm {
public:
    explicit ReprintForm(Context& context)
        : PrintForm(context, "Impresion de Documentos")
    {
        addTextBox("Folio:", "folio", folio);
        addCombo("Tipo de Documento:", "tiporeporte", tiporeporte, documentKinds());
        addButtons();
    }

private:
    std::optional<Document> fetch() override { return fetchDocument(station(), folio, tiporeporte); }

    QString folio;
    // Starts on the first kind, so documentKinds must not return an empty list.
    QString tiporeporte = documentKinds().front();
};

class ChequeForm final : public PrintForm {
public:
    explicit ChequeForm(Context& context)
        : PrintForm(context, "Impresion de Cheques")
    {
        kzcombo* bank = addCombo("Banco", "banco", m_request.banco, bankNames(station().fendro()));
        kzcombo* account = addCombo("Cuenta", "cuenta", m_request.cuenta, {});
        addTextBox("Cheque", "cheque", m_request.cheque);
        addCombo("Tipo de Formato:", "tiporeporte", m_request.tiporeporte, chequeFormats());
        addButtons();
        // The accounts depend on the bank. The old account is cleared before the new rows are
        // loaded, so an account of the previous bank cannot remain beside the new one. The account
        // list starts without rows, and this handler is what fills it.
        bank->onChange = [this, account] {
            m_request.cuenta.clear();
            account->setRows(accountsOf(station().fendro(), m_request.banco));
        };
    }

private:
    std::optional<Document> fetch() override { return fetchCheque(station(), m_request); }

    // Closes the tables used for cheques; the four that the base opens in Init are not among them.
    void Unload() override
    {
        for (const char* table : {"banmovs", "bancos", "bancuenta"})
            station().areas.close(table);
    }

    // The remaining fields of the request start at their defaults. Like documentKinds,
    // chequeFormats has to return at least one entry.
    ChequeRequest m_request{.tiporeporte = chequeFormats().front()};
};

} // namespace

void tipoimp(Context& context)
{
    ReprintForm form(context);
    context.desktop.exec(form);
}

void tipoimp2(Context& context)
{
    ChequeForm form(context);
    context.desktop.exec(form);
}

} // namespace dolvex
