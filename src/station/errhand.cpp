#include "station/errhand.h"

#include "station/station.h"

namespace dolvex {
namespace {

/// An error after which the step is simply given up. One without a text passes in silence.
struct Passing {
    int number;
    const char* text = nullptr;
    const char* caption = "";
    Icon icon = Icon::None;
};

constexpr char reserved[] = "Opciones reservadas para el programador... Consulte a su proveedor.";
constexpr char needsTableAlone[] = "Esta operación requiere que no haya otros usuarios utilizando la tabla.";

constexpr Passing passingErrors[] = {
    {1585, "Otro ususario ha bloqueado este registro.", "No hay acceso al objeto", Icon::Information},
    {1945, "No se puede tener acceso a los datos.  Probablemente no existe la información que se busca.",
     "No hay acceso al objeto", Icon::Information},
    {1583, "Consulte al proveedor del sistema.", "Entrada inválida", Icon::Information},
    {1976,
     "Si esta importando datos de versiones anteriores, haga caso omiso de este mensaje, en caso contrario, "
     "dé mantenimiento a la base de datos en el módulo de utilerías.",
     "La tabla no encuentra la Base de Datos (E-1976)"},
    {4, "Se ha encontrado el Final del Archivo.", "Fin de Archivo", Icon::Information},
    {43, reserved},
    {1001, reserved},
    {5},
    {42},
    {1427},
    {1428},
    {1925},
    {1963},
};

/// From the second time on there is a Cancel button, or a record that is never freed would trap the user.
Continuation askToTryTheRecordAgain(Prompter& prompter, int attempt)
{
    const Answer answer = prompter.ask(
        {"El registro esta siendo utilizado por otro usuario.   Oprima el botón aceptar para intentar accesarlo "
         "otra vez.",
         "Registro ocupado", Icon::Exclamation, attempt == 1 ? Buttons::Ok : Buttons::OkCancel});
    return answer == Answer::Ok ? Continuation::Retry : Continuation::Continue;
}

} // namespace

Continuation askHowToGoOn(Station& station, const QString& text, const QString& caption)
{
    // Enter retries: the Enter that ends a scan must not be able to end the program.
    switch (station.prompter.ask({text, caption, Icon::Stop, Buttons::AbortRetryIgnore, Answer::Retry})) {
    case Answer::Abort:
        return Continuation::Cancel;
    case Answer::Retry:
        return Continuation::Retry;
    default:
        return Continuation::Continue;
    }
}

bool attempt(Station& station, const Guard::Step& step)
{
    Guard guard;
    const bool done = guard.run(step, std::bind_front(errhand, std::ref(station)));
    if (guard.isShuttingDown())
        throw Shutdown();
    return done;
}

Continuation errhand(Station& station, const RuntimeError& error, int attempt)
{
    const int number = static_cast<int>(error.number());
    if (const auto* passing = std::ranges::find(passingErrors, number, &Passing::number);
        passing != std::end(passingErrors)) {
        if (passing->text)
            station.prompter.tell(passing->text, passing->caption, passing->icon);
        return Continuation::Continue;
    }

    const QString& title = station.run.TITULO_APLICACION;
    const QString heading = "Error: " + QString::number(number) + "\rCausa: " + error.message() + '\r';
    switch (error.number()) {
    case ErrorNumber::RecordInUse:
        return askToTryTheRecordAgain(station.prompter, attempt);
    case ErrorNumber::TableInUse:
        return askHowToGoOn(station, heading + needsTableAlone, title);
    case ErrorNumber::ExclusiveAccessDenied:
        return askHowToGoOn(station, needsTableAlone, title);
    case ErrorNumber::ConstraintViolated:
        station.prompter.tell(
            error.statement()
                + ": Se violaron las reglas de validación, sus cambios no pueden ser realizados.",
            title, Icon::Stop);
        if (Table* table = station.areas.selected())
            table->revert();
        return Continuation::Continue;
    case ErrorNumber::InvalidConnectionHandle:
        station.connection.lconconexioninternet = false;
        return station.settings.cfg_lsalidaautomatica ? Continuation::Cancel : Continuation::Continue;
    default:
        return askHowToGoOn(station,
                            heading + "Línea de código con error: " + error.statement()
                                + "\rNúmero de línea del error: " + QString::number(error.where().line)
                                + "\rModulo: " + error.procedure(),
                            title);
    }
}

} // namespace dolvex
