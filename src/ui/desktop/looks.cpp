#include "ui/desktop/looks.h"

#include "ui/desktop/narrow_paints.h"
#include "ui/desktop/qt_dialogs.h"

#include <QApplication>
#include <QFontInfo>
#include <QProxyStyle>

namespace dolvex {
namespace {

class DesktopStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // A maximised form keeps its title bar. Its close box would otherwise move into the menu bar,
        // which a modal form disables.
        if (hint == SH_Workspace_FillSpaceOnMaximize)
            return 1;
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        // Drops below the box and scrolls after a few rows. The style's own list of the forty tables of the
        // web CRM would cover the whole screen.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

void applyLooks(QApplication& application)
{
    QApplication::setStyle(new DesktopStyle);
    paintNarrowWidgetsInBands(application);
    QApplication::setWindowIcon(picture("zenthora"));

    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));
    speakSpanishInQtDialogs(application);
}

QIcon picture(const QString& name)
{
    return QIcon(":/graficos/" + name + ".svg");
}

QFont scaledFont(QFont font, qreal factor, QFont::Weight weight)
{
    font.setPointSizeF(QFontInfo(font).pointSizeF() * factor);
    font.setWeight(weight);
    return font;
}

} // namespace dolvex
