/*
 * Describes the menu commands as constant tables and turns them into the menu bar and the context
 * menu of a control. A command is not tied to a window: each time a menu opens or a command is
 * triggered, receiverOf() looks for the widget to act on, starting from the focused control.
 * Usually that is the nearest widget with a slot of the command's name; a Place can replace the
 * search, the action or both. fill() connects the two sides, and run() carries a command out.
 */
#include "ui/framework/menus.h"

#include "ui/desktop/control.h"
#include "ui/desktop/form.h"
#include "ui/framework/forms/base_form.h"
#include "ui/framework/toolbars/tool_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

#include <span>

namespace dolvex {
namespace {

/// Where a bar acts, when it is not on a slot of its command's name, and what it does there.
struct Place {
    // Null leaves the search to the slot of the bar, so that only the action differs.
    QWidget* (*find)(QWidget* focused);
    void (*perform)(QWidget& receiver);
};

struct Bar {
    const char* prompt = nullptr; ///< A separator has none.
    const char* message = "";
    const char* slot = nullptr; ///< None where Qt has no such command.
    const char* key = "";
    const Place* place = nullptr;
    /// Does nothing on a read-only control, as the toolkit's own command does, though Qt's slot would.
    bool changesText = false;
};

// Null when the focus is in a window that is not a main window, which disables the command there.
QWidget* mainWindowOf(QWidget* focused)
{
    return focused ? qobject_cast<QMainWindow*>(focused->window()) : nullptr;
}

void listToolbars(QWidget& receiver)
{
    auto& window = static_cast<QMainWindow&>(receiver);
    // createPopupMenu() hands the menu over to its caller, which has to delete it.
    const std::unique_ptr<QMenu> list(window.createPopupMenu());
    list->exec(window.mapToGlobal(window.menuBar()->geometry().bottomLeft()));
}

/// The record explorer, while it is shown and has a table to search.
QWidget* explorerOf(QWidget* focused)
{
    const auto* form = dynamic_cast<const BaseForm*>(Form::of(focused));
    // Searched for only when the active form has ctoolbar; a hidden explorer counts as none.
    auto* explorer =
        form && form->ctoolbar ? focused->window()->findChild<QToolBar*>("oToolExplora") : nullptr;
    return explorer && explorer->isVisible() ? explorer : nullptr;
}

void typeInExplorer(QWidget& explorer)
{
    if (auto* word = explorer.findChild<QWidget*>("Kztextbox1"))
        word->setFocus(Qt::ShortcutFocusReason);
}

void searchAgain(QWidget& explorer)
{
    // The cast relies on explorerOf() finding the bar by its object name: whatever bears that name
    // has to be a ToolBar.
    static_cast<ToolBar&>(explorer).click("cmdBuscasSiguiente");
}

/// Deleting applies wherever cutting does.
void deleteSelection(QWidget& receiver)
{
    // The control receives the key press as if it had been typed. sendEvent() delivers it before
    // returning, so the event can be a local.
    QKeyEvent deleteKey(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &deleteKey);
}

constexpr Place toolbarList{mainWindowOf, listToolbars};
constexpr Place explorerBox{explorerOf, typeInExplorer};
constexpr Place nextMatch{explorerOf, searchAgain};
constexpr Place selectionToDelete{nullptr, deleteSelection};

constexpr Bar separator;
constexpr Bar undo{"&Deshacer", "Deshace el último comando o acción.", "undo", "Ctrl+Z", nullptr, true};
constexpr Bar redo{"Re&hacer", "Repite el último comando o acción.", "redo", "Ctrl+R", nullptr, true};
constexpr Bar cut{"Cor&tar", "Quita la selección y la coloca en el Portapapeles.", "cut", "Ctrl+X", nullptr,
                  true};
constexpr Bar copy{"&Copiar", "Copia la selección al Portapapeles.", "copy", "Ctrl+C"};
constexpr Bar paste{"Peg&ar", "Pega el contenido del Portapapeles.", "paste", "Ctrl+V", nullptr, true};
// The slot "cut" serves only to find the receiver. The place then does the work, and the Clipboard
// is left alone.
constexpr Bar clear{
    "&Borrar", "Quita la selección pero no la coloca en el Portapapeles.", "cut", "", &selectionToDelete,
    true};

constexpr Bar shortcutBars[] = {undo, redo, separator, cut, copy, paste, separator, clear};

constexpr Bar fileBars[] = {
    {"G&uardar", "Guarda los cambios realizados al archivo actual.", "save", "Ctrl+S"},
    {"&Revertir", "Recupera la última versión guardada del archivo actual.", "revert"},
    separator,
    {"&Preparar página...", "Cambia la distribución de página y la configuración de la impresora.",
     "pageSetup"},
    {"Vista preli&minar", "Muestra las páginas completas tal y como se imprimirán.", "printPreview"},
    {"&Imprimir...",
     "Imprime un archivo de texto, un informe, una etiqueta, el contenido de la ventana Comandos o el Portapapeles.",
     "print", "Ctrl+P"},
    separator,
    {"&Cerrar", "Cierra el archivo actual.", "requestClose"},
};

// Bars with neither a slot nor a place never find a receiver, so they appear disabled whenever the
// menu is open.
constexpr Bar editBars[] = {
    undo,
    redo,
    separator,
    cut,
    copy,
    paste,
    {"Pegado especia&l...",
     "Pega el contenido del Portapapeles como un objeto vinculado, incrustado u otro tipo de objeto."},
    clear,
    separator,
    {"&Seleccionar todo", "Selecciona todos los elementos o texto de la ventana actual.", "selectAll",
     "Ctrl+A"},
    separator,
    {"B&uscar...", "Busca el texto especificado.", nullptr, "Ctrl+F", &explorerBox},
    {"Buscar siguie&nte", "Repite la última búsqueda.", nullptr, "Ctrl+G", &nextMatch},
    {"Ree&mplazar...", "Reemplaza el texto especificado con otro texto diferente.", nullptr, "Ctrl+L"},
    separator,
    {"&Insertar objeto...", "Incrusta un objeto en un campo de tipo General."},
    {"&Objeto...", "Modifica el objeto seleccionado."},
    {"&Vínculos...", "Abre archivos vinculados o cambia vínculos."},
    separator,
    {"&Propiedades...", "Permite establecer las propiedades del editor."},
};

constexpr Bar viewBars[] = {{"&Barra de herramientas...",
                             "Muestra, oculta o personaliza barras de herramientas.", nullptr, "",
                             &toolbarList}};

/// A window whose commands apply only at times says so with offers(command).
bool offers(QWidget& receiver, const char* command)
{
    // Remains true for a widget without such a method: having the slot is then enough.
    bool offered = true;
    if (receiver.metaObject()->indexOfMethod("offers(QString)") >= 0)
        QMetaObject::invokeMethod(&receiver, "offers", Q_RETURN_ARG(bool, offered), Q_ARG(QString, command));
    return offered;
}

// Climbs from the focused control through its parents, so a text box answers to "copy" before the
// window around it does. The nearest widget with the slot decides: if it declines through
// offers(), its parents are not asked.
QWidget* receiverOf(const Bar& bar, QWidget* focused)
{
    if (bar.place && bar.place->find)
        return bar.place->find(focused);
    for (QWidget* widget = bar.slot ? focused : nullptr; widget; widget = widget->parentWidget()) {
        // Only a slot without parameters matches, since the signature looked up is, for example,
        // "copy()".
        if (widget->metaObject()->indexOfSlot(QByteArray(bar.slot) + "()") >= 0)
            return offers(*widget, bar.slot) ? widget : nullptr;
    }
    return nullptr;
}

// Looks for the receiver afresh instead of trusting the enabled state, because a key can trigger
// the command without its menu having been opened.
void run(const Bar& bar, QWidget* focused)
{
    QWidget* receiver = receiverOf(bar, focused);
    if (!receiver || (bar.changesText && isReadOnly(*receiver)))
        return;
    // A place takes precedence over the slot even when the bar has both, as clear does.
    if (bar.place)
        bar.place->perform(*receiver);
    else
        QMetaObject::invokeMethod(receiver, bar.slot);
}

// Takes a function and not a widget, because the menu bar outlasts the focus of the moment. The
// bars must outlive the menu, since the actions keep references to them; the constant tables here
// do.
void fill(QMenu& menu, std::span<const Bar> bars, const std::function<QWidget*()>& focused)
{
    for (const Bar& bar : bars) {
        if (!bar.prompt) {
            menu.addSeparator();
            continue;
        }
        // The key is shown as written here, not as Qt's "Control+Z".
        QAction* action = menu.addAction(*bar.key ? QString("%1\t%2").arg(bar.prompt, bar.key) : bar.prompt);
        action->setStatusTip(bar.message);
        action->setShortcut(QKeySequence(QString(bar.key)));
        QObject::connect(action, &QAction::triggered, action, [&bar, focused] { run(bar, focused()); });
        QObject::connect(&menu, &QMenu::aboutToShow, action,
                         [&bar, focused, action] { action->setEnabled(receiverOf(bar, focused())); });
        // Out of sight its key stays live, since the focus may move on to where the command applies.
        QObject::connect(&menu, &QMenu::aboutToHide, action, [action] { action->setEnabled(true); });
    }
}

} // namespace

void meme(QWidget& control, QPoint globalPosition)
{
    // Turns null if the control is destroyed while the menu is open, and the commands then find no
    // receiver.
    const QPointer<QWidget> target = &control;
    QMenu menu(control.window());
    menu.setObjectName("MENÚEMERGE");
    fill(menu, shortcutBars, [target] { return target.data(); });
    menu.exec(globalPosition);
}

void mver(Desktop& desktop)
{
    QMenuBar& bar = desktop.menus().bar();
    // Makes the call repeatable: the pads are built anew and do not pile up.
    bar.clear();
    const auto addPad = [&](const char* prompt, const char* message, std::span<const Bar> bars) {
        QMenu* menu = bar.addMenu(prompt);
        menu->menuAction()->setStatusTip(message);
        // Asks for the active form on each call, and keeps a reference to the desktop, which
        // therefore has to outlive these menus. Without an active form the result is null and no
        // command finds a receiver.
        fill(*menu, bars, [&desktop]() -> QWidget* {
            const Form* form = desktop.activeForm();
            return form ? form->activeControl() : nullptr;
        });
    };
    addPad("&Archivo", "Crea, abre, guarda o imprime archivos, o sale del programa.", fileBars);
    addPad("&Edición", "Modifica texto o la selección actual.", editBars);
    addPad("&Ver", "Cambia las opciones de presentación.", viewBars);
}

} // namespace dolvex
