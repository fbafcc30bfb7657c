#include "ui/shell/banner_dialog.h"

#include "ui/desktop/looks.h"
#include "ui/framework/controls/labels.h"

#include <QFormLayout>

namespace dolvex {
namespace {

constexpr int margin = 22;

QWidget* newBanner(const QString& product, const QString& title, const QString& pictureName)
{
    auto* banner = new QWidget;
    banner->setAutoFillBackground(true);
    banner->setBackgroundRole(QPalette::Highlight);

    auto* heading = new kzlabelrever(title);
    heading->setFont(scaledFont(heading->font(), 1.7, QFont::Bold));
    auto* emblem = new QLabel;
    emblem->setPixmap(picture(pictureName).pixmap(44));

    auto* layout = new QGridLayout(banner);
    layout->setContentsMargins(margin, 16, margin, 16);
    layout->setHorizontalSpacing(40);
    layout->setVerticalSpacing(2);
    layout->addWidget(new kzlabelrever(product), 0, 0);
    layout->addWidget(heading, 1, 0);
    layout->addWidget(emblem, 0, 1, 2, 1, Qt::AlignRight);
    return banner;
}

} // namespace

BannerDialog::BannerDialog(Context& context, const QString& title, const QString& pictureName)
    : kzforma0(context, {})
    , m_fields(new QFormLayout)
    , m_buttons(new QHBoxLayout)
{
    setObjectName("KzFrmPassword");
    removeTitleBar();
    AutoCenter = true;

    m_fields->setContentsMargins(margin, 14, margin, 6);
    m_fields->setHorizontalSpacing(14);
    m_fields->setVerticalSpacing(10);
    m_buttons->setContentsMargins(margin, 0, margin, 18);
    m_buttons->addStretch();

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins({});
    layout->addWidget(newBanner(station().run.TITULO_APLICACION, title, pictureName));
    layout->addLayout(m_fields);
    layout->addLayout(m_buttons);
}

TextBox* BannerDialog::addBox(const QString& member, const QString& label, ControlSource source)
{
    auto* box = new TextBox(context(), std::move(source));
    box->setObjectName(member);
    m_fields->addRow(label, box);
    return box;
}

kzcmdbutton* BannerDialog::addButton(const QString& member, const QString& caption,
                                     const QString& pictureName, Guard::Step action)
{
    auto* button = new kzcmdbutton(context(), caption, std::move(action));
    button->setObjectName(member);
    button->setIcon(picture(pictureName));
    m_buttons->addWidget(button);
    return button;
}

} // namespace dolvex
