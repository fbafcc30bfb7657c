/*
 * Installs two translators and an event filter on the application. Qt asks the translator
 * installed last first and goes on to the next when it gets a null string, so the small word list
 * answers for its own entries and leaves the rest to the loaded catalogue. The filter gives each
 * file dialog without a proxy model one that rewrites the date column.
 */
#include "ui/desktop/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QTranslator>

#include <map>

namespace dolvex {
namespace {

/// The words that Qt's Spanish catalogue lacks.
class MissingWords final : public QTranslator {
public:
    using QTranslator::QTranslator;

    // No file is loaded here, so the base class would report itself empty although translate() has
    // words to give.
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        static const std::map<std::pair<QByteArrayView, QByteArrayView>, const char*> words{
            {{"QAbstractFileIconProvider", "Drive"}, "Unidad"},
            {{"QAbstractFileIconProvider", "Folder"}, "Carpeta"},
            {{"QAbstractFileIconProvider", "Shortcut"}, "Acceso directo"},
            {{"QAbstractFileIconProvider", "Alias"}, "Alias"},
            {{"QAbstractFileIconProvider", "File"}, "Archivo"},
            {{"QAbstractFileIconProvider", "%1 File"}, "Archivo %1"},
        };
        const auto found = words.find({context, source});
        // Null, not merely empty: that is what sends Qt on to the next translator.
        return found == words.end() ? QString() : QString(found->second);
    }
};

constexpr int modifiedColumn = 3;

/// The file dialog's dates as the program writes them.
class DatesInSpanish final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || index.column() != modifiedColumn || !files)
            return QIdentityProxyModel::data(index, role);
        // The file model knows only its own indexes, hence mapToSource(); QLocale() is the
        // program's default locale.
        return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
    }
};

class FileDialogWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Polish comes before a dialog is first shown, so the dates are right from the start.
        if (event->type() == QEvent::Polish) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched); dialog && !dialog->proxyModel())
                dialog->setProxyModel(new DatesInSpanish(dialog));
        }
        return false;
    }
};

} // namespace

void speakSpanishInQtDialogs(QApplication& application)
{
    auto* spanish = new QTranslator(&application);
    if (spanish->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(spanish);
    QApplication::installTranslator(new MissingWords(&application));
    application.installEventFilter(new FileDialogWatch(&application));
}

} // namespace dolvex
