#include "station/installation.h"

#include "base/random.h"
#include "base/runtime_error.h"
#include "library/random_keys.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "station/schemas.h"

#include <QDir>
#include <QStandardPaths>

namespace dolvex {
namespace {

constexpr int shortKeyLength = 8;
constexpr int longKeyLength = 17;
constexpr char usualProbe[] = "http://www.google.com/";

QByteArray newSettings()
{
    Random random;
    return QString(R"(; Instalación de Dolvex. Este archivo contiene claves: no lo comparta.

[crm]
; Dominio del CRM web, con ":puerto" si no es el 80.
host=
; Servidor de base de datos del CRM, que se usa en lugar de "localhost".
servidor_bd=
; Claves que entrega el proveedor del CRM, para el acceso y para los documentos electrónicos.
token_acceso=
token_documentos=

[claves]
; No las cambie: sin ellas no se pueden leer las contraseñas guardadas en esta estación.
crypt=%1
cryptnew=%2
crypt2008=%3

[red]
; Si esta dirección responde, hay Internet.
sonda=%4

[odbc]
controlador=%5

[impresion]
; Nombre de la impresora; vacío para la predeterminada. Una carpeta, como ./PDF, recibe archivos PDF.
impresora=

[fabricante]
; Las líneas de "Acerca de".
empresa=Zenthora
lema=Punto de venta para su CRM web
telefonos=
aviso_legal=

[mysql1]
; La base de datos con la que el programa mysql1 prueba la conexión.
servidor=
puerto=3306
usuario=
clave=
base=
)")
        .arg(GetRandomString(shortKeyLength, random), GetRandomString(shortKeyLength, random),
             GetRandomString(longKeyLength, random), usualProbe, OdbcSettings().driver)
        .toUtf8();
}

} // namespace

QString Installation::defaultHome()
{
    const QString chosen = qEnvironmentVariable("DOLVEX_HOME");
    return chosen.isEmpty()
               ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Dolvex"
               : QDir(chosen).absolutePath();
}

QStringList Installation::install(const QString& home)
{
    const Installation installation{.home = home};
    QStringList made;
    const auto makeIfMissing = [&made](const QString& path, const auto& make) {
        if (!QFileInfo::exists(path)) {
            make(path);
            made.append(path);
        }
    };

    makeIfMissing(installation.dataFolder(), makeFolder);
    makeIfMissing(installation.reportsFolder(), makeFolder);
    for (const QFileInfo& shipped : QDir(":/reportes").entryInfoList()) {
        makeIfMissing(resolvePath(installation.reportsFolder(), shipped.fileName()),
                      [&shipped](const QString& path) { writeFile(path, readFile(shipped.filePath())); });
    }
    makeIfMissing(resolvePath(installation.dataFolder(), "fendro.DBC"),
                  [](const QString& path) { Container::create(path, fendroSchema()); });
    makeIfMissing(resolvePath(installation.dataFolder(), "auxiliar.DBC"),
                  [](const QString& path) { Container::create(path, auxiliarSchema()); });
    // Last, so that an installation that broke off does not pass for a whole one.
    makeIfMissing(installation.settingsFile(),
                  [](const QString& path) { writeFile(path, newSettings(), FileAccess::OwnerOnly); });
    return made;
}

Installation Installation::load(const QString& home)
{
    Installation installation{.home = home};
    const QString path = installation.settingsFile();
    if (!fileExists(path)) {
        throw RuntimeError(
            ErrorNumber::FileMissing,
            QString("Dolvex no está instalado: falta %1. Ejecute \"dolvex --install\".").arg(path));
    }

    const IniFile file(path);
    const auto valueOr = [&file](const QString& section, const QString& key, const QString& fallback) {
        const QString value = file.value(section, key);
        return value.isEmpty() ? fallback : value;
    };
    const auto scramblerKey = [&](const QString& name, int length) {
        const QString key = file.value("claves", name);
        if (key.size() != length) {
            throw RuntimeError(
                ErrorNumber::FileDamaged,
                QString(
                    "El archivo %1 está dañado: la clave %2 debe tener %3 caracteres. Restaure una copia de respaldo.")
                    .arg(path, name, QString::number(length)));
        }
        return key.toUtf8();
    };

    installation.crmHost = file.value("crm", "host");
    installation.databaseHost = file.value("crm", "servidor_bd");
    installation.loginToken = file.value("crm", "token_acceso");
    installation.documentToken = file.value("crm", "token_documentos");
    installation.keys = {scramblerKey("crypt", shortKeyLength), scramblerKey("cryptnew", shortKeyLength),
                         scramblerKey("crypt2008", longKeyLength)};
    installation.internetProbe = valueOr("red", "sonda", usualProbe);
    installation.odbc.driver = valueOr("odbc", "controlador", installation.odbc.driver);
    installation.printer = file.value("impresion", "impresora");
    return installation;
}

QString Installation::settingsFile() const
{
    return resolvePath(home, "instalacion.ini");
}

QString Installation::dataFolder() const
{
    return resolvePath(home, "DATOS");
}

QString Installation::reportsFolder() const
{
    return resolvePath(home, "REPORTES");
}

} // namespace dolvex
