#include "ui/shell/data_folders_dialog.h"

#include "base/text.h"
#include "platform/system/files.h"
#include "station/folders.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/labels.h"
#include "ui/shell/banner_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFormLayout>

namespace dolvex {
namespace {

bool endsInSeparator(const QString& folder)
{
    return folder.endsWith('/') || folder.endsWith('\\');
}

QString withoutSeparator(const QString& typed)
{
    const QString folder = typed.trimmed();
    return folder.size() > 1 && endsInSeparator(folder) ? folder.chopped(1) : folder;
}

QString withSeparator(const QString& typed)
{
    const QString folder = typed.trimmed();
    return endsInSeparator(folder) ? folder : folder + QDir::separator();
}

struct FolderRow {
    const char* member;
    const char* label;
    const char* tip;
    const char* pickerText;
};

class DataFoldersDialog final : public BannerDialog {
public:
    DataFoldersDialog(Context& context, QString database, QString howToConnect)
        : BannerDialog(context, "Localización de Archivos", "banner_carpeta")
        , sdatabase(std::move(database))
        , scomoconecta(std::move(howToConnect))
    {
        setObjectName("Kzforma01");
        addFolder(localpath,
                  {"Text1", "Archivos Temporales (Unidad Local de Trabajo)",
                   "Unidad y Directorio de Datos Locales y Archivos Temporales", "Seleccione la Ruta Local"});
        addFolder(remotepath, {"Text2", "Ubicación de Archivos de Datos (Unidad y Carpeta en el Servidor)",
                               "Unidad y Directorio de los Datos", "Seleccione la Ruta Remota"});
        addFolder(imagenpath,
                  {"Text3", "Archivos con imágenes Fotográficas (Unidad y Carpeta en el Servidor)",
                   "Unidad y Directorio de Material Fotográfico", "Direcorio de fotografías"});

        auto* exclusive = new kzchkbox(context, ControlSource(m_exclusive), "Acceso &Exclusivo (1 usuario)");
        exclusive->setToolTip("Preparar para Tareas de Mantenimiento");
        fields().addRow(exclusive);
        addHiddenRoute();

        addButton("Kzcmdbutton1", "&Aceptar", "button_ok", [this] {
            accept();
        })->setToolTip("Almacena los datos seleccionados");
        addButton("Kzcmdbutton2", "&Cancelar", "button_cancel", [this] {
            cancel();
        })->setToolTip("Cancela selecciones y cierra formulario");
    }

private:
    void addFolder(QString& folder, const FolderRow& row)
    {
        auto* box = new TextBox(context(), ControlSource(folder));
        box->setObjectName(row.member);
        box->setToolTip(row.tip);
        auto* picker = new kzcmdbutton(context(), {}, [this, box, &folder, text = row.pickerText] {
            const Keyboard::CapsLockOff typing;
            box->setControlValue(QFileDialog::getExistingDirectory(&desktop().window(), text, folder));
        });
        picker->setIcon(picture("carpeta"));
        picker->setToolTip("Seleccionar");

        auto* layout = new QGridLayout;
        layout->setVerticalSpacing(3);
        layout->addWidget(new kzlabel(row.label), 0, 0, 1, 2);
        layout->addWidget(box, 1, 0);
        layout->addWidget(picker, 1, 1);
        fields().addRow(layout);
    }

    /// Only DATA.MEM can set the route.
    void addHiddenRoute()
    {
        auto* route = new kzradiobutton(context(), ControlSource(rutaactiva), {"&LOCAL", "&REMOTA"});
        route->buttons()[0]->setToolTip("Unidad de Lectura y Escritura de Datos Locales");
        route->buttons()[1]->setToolTip("Unidad de Lectura y Escritura de Datos Remotos");
        fields().addRow("Ruta Activa", route);
        fields().setRowVisible(route, false);
    }

    void Init() override
    {
        const Folders& folders = station().folders;
        localpath = folders.DATA_LOCALPATH;
        remotepath = folders.data_remotepath;
        imagenpath = folders.data_imagenpath;
        rutaactiva = folders.DATA_RutaActiva;
    }

    void accept()
    {
        desktop().notice("Actualizando localizacion de Archivos...");
        Folders& folders = station().folders;
        folders.DATA_LOCALPATH = withoutSeparator(localpath);
        folders.data_remotepath = withoutSeparator(remotepath);
        folders.data_imagenpath = withSeparator(imagenpath);
        if (isBlank(folders.DATA_LOCALPATH) || !folderExists(folders.DATA_LOCALPATH)) {
            return desktop().tell(
                "Por favor, especifique una ruta local válida, ésta se requiere para la creación "
                "de archivos temporales.",
                "Ruta local no encontrada.");
        }

        folders.DATA_RutaActiva = rutaactiva.trimmed().toUpper();
        const bool isLocal = folders.DATA_RutaActiva == "LOCAL";
        desktop().window().setWindowTitle(station().run.TITULO_APLICACION
                                          + (isLocal ? " - Conexión Local" : " - Conexión Remota"));
        const QString& active = isLocal ? folders.DATA_LOCALPATH : folders.data_remotepath;
        if (findsContainerIn(active)) {
            folders.DATA_FULLPATH = active;
            openContainer();
        }
    }

    void openContainer()
    {
        SetPath(station());
        saveFolders(station());
        station().areas.closeAll();
        QDir::setCurrent(resolvePath(station().folders.DATA_FULLPATH));

        desktop().notice("Abriendo: " + resolvePath(station().folders.DATA_FULLPATH, sdatabase));
        const bool exclusive = m_exclusive || scomoconecta != "SHARED";
        station().attachContainers({.exclusive = exclusive});
        station().areas.container(sdatabase);
        if (exclusive)
            desktop().window().setWindowTitle(desktop().window().windowTitle() + " Exclusiva");
        desktop().clearNotice();
        Release();
    }

    void cancel()
    {
        if (!findsContainerIn(station().folders.DATA_FULLPATH))
            throw Shutdown();
        Release();
    }

    bool findsContainerIn(const QString& folder)
    {
        if (holdsContainer(folder, sdatabase))
            return true;
        desktop().tell(
            "No fué posible acceder la base de datos, asegúrese que la ruta seleccionada sea la correcta "
            "y que se encuentre activa con una letra de unidad asignada.",
            "Localización de archivos");
        return false;
    }

    QString sdatabase;
    QString scomoconecta;
    QString localpath;
    QString remotepath;
    QString imagenpath;
    QString rutaactiva;
    bool m_exclusive = false;
};

} // namespace

void conecta(Context& context, const QString& sDataBase, const QString& sComoConecta)
{
    DataFoldersDialog dialog(context, sDataBase, sComoConecta);
    context.desktop.exec(dialog);
}

} // namespace dolvex
