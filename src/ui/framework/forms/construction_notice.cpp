#include "ui/framework/forms/construction_notice.h"

#include "ui/desktop/looks.h"
#include "ui/framework/controls/decorations.h"
#include "ui/framework/forms/base_form.h"

#include <QHBoxLayout>
#include <QTimer>

namespace dolvex {
namespace {

class ConstructionNotice final : public kzforma0 {
public:
    explicit ConstructionNotice(Context& context)
        : kzforma0(context, {})
    {
        setObjectName("Kzforma01");
        removeTitleBar();
        AutoCenter = true;

        auto* drawing = new QLabel;
        drawing->setPixmap(picture("construccion").pixmap(72));
        auto* text = new shadowlabel("En construcción");
        text->setFont(scaledFont(font(), 2, QFont::Bold));
        text->cShadowColor = "200,200,200";
        auto* layout = new QHBoxLayout(body());
        layout->setContentsMargins(QMargins() + 24);
        layout->setSpacing(16);
        layout->addWidget(drawing);
        layout->addWidget(text);

        QTimer::singleShot(std::chrono::seconds(2), this, [this] { leave(); });
    }

protected:
    void mousePressEvent(QMouseEvent*) override { leave(); }
    void Destroy() override {} // it has no position to remember

private:
    void leave()
    {
        desktop().defer(*body(), [this] { Release(); });
    }
};

} // namespace

void construc(Context& context)
{
    context.desktop.show(std::make_unique<ConstructionNotice>(context));
}

} // namespace dolvex
