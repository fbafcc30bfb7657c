#include "ui/framework/forms/counter_editor.h"

#include "ui/framework/controls/grid.h"
#include "ui/framework/forms/entry_form.h"

#include <QKeyEvent>
#include <QVBoxLayout>

namespace dolvex {
namespace {

class TableWindow final : public kzform {
public:
    TableWindow(Context& context, const QString& caption, const QString& alias)
        : kzform(context, caption, {alias})
    {
        if (table()->eof())
            table()->append();
        auto* grid = new kzgrid(context, alias);
        grid->setObjectName("Grid1");
        (new QVBoxLayout(body()))->addWidget(grid);
        AutoCenter = true;
    }

    void savewindowpos(const QString&) override {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->keyCombination() == (Qt::CTRL | Qt::Key_W)) {
            perform([this] {
                if (save())
                    Release();
            });
        } else if (event->key() == Qt::Key_Escape) {
            perform([this] {
                Restore();
                Release();
            });
        } else {
            kzform::keyPressEvent(event);
        }
    }
};

void editTable(Context& context, const QString& caption, const QString& alias)
{
    TableWindow window(context, caption, alias);
    context.desktop.exec(window);
    context.station.areas.close(alias);
}

} // namespace

void EditaConsecs(Context& context)
{
    editTable(context, "Oprima [Ctrl]+W para almacenar sus cambios.", "consecs");
}

void EditaConsFac(Context& context)
{
    editTable(context, {}, "consfac");
}

} // namespace dolvex
