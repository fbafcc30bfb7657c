/*
 * Draws shadows and bevels out of plain widgets that are siblings of the control, not children, so
 * they can lie outside its rectangle. Init() adds them unless the parent already has the first
 * one, which is found by name, so showing a control again adds nothing. A Follower for each piece
 * watches the control's events and repeats its moves, resizes, hiding and showing.
 */
#include "ui/framework/controls/decorations.h"

namespace dolvex {
namespace {

using Placement = std::function<QRect(const QRect& control)>;

/// Keeps one piece of a decoration in its place beside the control, and ends it with the control.
class Follower final : public QObject {
public:
    Follower(QWidget& piece, QWidget& control, Placement placement)
        : QObject(&piece)
        , m_piece(piece)
        , m_control(control)
        , m_placement(std::move(placement))
    {
        // The piece owns this Follower, and the control's destruction deletes the piece, which as
        // a sibling would otherwise stay until the parent goes.
        control.installEventFilter(this);
        connect(&control, &QObject::destroyed, &piece, &QObject::deleteLater);
        follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::ShowToParent
            || type == QEvent::HideToParent)
            follow();
        return false;
    }

private:
    void follow()
    {
        m_piece.setGeometry(m_placement(m_control.geometry()));
        // isVisible() would also be false while the parent is hidden, and the piece would then be
        // hidden on its own account.
        m_piece.setVisible(!m_control.isHidden());
    }

    QWidget& m_piece;
    const QWidget& m_control;
    Placement m_placement;
};

/// A control without a name gets one, since its pieces are told apart by it.
QString pieceName(QWidget& control, const QString& suffix)
{
    // The parent must exist, which the callers check first. A child at index 4 becomes "Decorado4"
    // and its first piece "Decorado4_1". The name must not change afterwards, or the pieces are no
    // longer found.
    if (control.objectName().isEmpty())
        control.setObjectName(QString("Decorado%1").arg(control.parent()->children().indexOf(&control)));
    return control.objectName() + suffix;
}

template <typename Piece = QWidget>
Piece* pieceOf(QWidget& control, const QString& suffix)
{
    QWidget* parent = control.parentWidget();
    return parent ? parent->findChild<Piece*>(pieceName(control, suffix), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

bool needsDecoration(QWidget& control, const QString& firstSuffix)
{
    return control.parentWidget() && !pieceOf(control, firstSuffix);
}

void attach(QWidget& piece, QWidget& control, const QString& suffix, const QColor& color, Placement placement)
{
    piece.setObjectName(pieceName(control, suffix));
    piece.setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette colours = piece.palette();
    // A strip is seen by its filled background and a label by its text, so the colour goes to a
    // different role.
    colours.setColor(piece.autoFillBackground() ? QPalette::Window : QPalette::WindowText, color);
    piece.setPalette(colours);
    new Follower(piece, control, std::move(placement));
}

void addStrip(QWidget& control, const QString& suffix, const QColor& color, Placement placement)
{
    auto* strip = new QWidget(control.parentWidget());
    strip->setAutoFillBackground(true);
    attach(*strip, control, suffix, color, std::move(placement));
}

} // namespace

QColor colorFromText(const QString& components)
{
    const auto component = [&](int index) {
        // A component that is missing or no number becomes 0, so "300,-5" gives 255, 0, 0.
        return std::clamp(components.section(',', index, index).toInt(), 0, 255);
    };
    return {component(0), component(1), component(2)};
}

void addDropShadow(QWidget& control, const QString& separator, int offset, const QColor& color)
{
    if (!needsDecoration(control, separator + '1'))
        return;
    // For a control at 10,20 of 100 by 30 and an offset of 7, the lower strip is at 17,50 with 100
    // by 7, and the right one at 110,27 with 7 by 30.
    addStrip(control, separator + '1', color, [offset](const QRect& r) {
        return QRect(r.x() + offset, r.y() + r.height(), r.width(), offset);
    });
    addStrip(control, separator + '2', color, [offset](const QRect& r) {
        return QRect(r.x() + r.width(), r.y() + offset, offset, r.height());
    });
}

shadowlabel::shadowlabel(const QString& caption)
    : Decorated(caption)
{}

void shadowlabel::Init()
{
    if (!needsDecoration(*this, "_1"))
        return;
    lIsInit = true;
    auto* shadow = new QLabel(text(), parentWidget());
    shadow->setTextFormat(textFormat());
    shadow->setFont(font());
    shadow->setAlignment(alignment());
    attach(*shadow, *this, "_1", colorFromText(cShadowColor),
           [offset = nOffset](const QRect& label) { return label.translated(offset, offset); });
    // The shadow was created after the label and would otherwise lie over it.
    raise();
}

void shadowlabel::Refresh()
{
    if (auto* shadow = pieceOf<QLabel>(*this, "_1"))
        shadow->setText(text());
    if (std::exchange(lIsInit, false))
        raise();
}

void shadowlabel::Refresh(const QString& caption)
{
    setText(caption);
    Refresh();
}

void box3d::Init()
{
    if (!needsDecoration(*this, "_1"))
        return;
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    const QColor light = lRaised ? white : grey;
    const QColor dark = lRaised ? grey : white;

    // With an outline the box grows, so that the outline frames the bevel.
    const bool outlined = lRaised && lShowOutline;
    const QMargins growth = outlined ? QMargins(1, 1, 1, 0) : QMargins();
    setFrameStyle(outlined ? Box : NoFrame);
    setLineWidth(outlined ? 2 : 0);
    setGeometry(geometry() + growth);

    const auto addEdge = [&](const QString& suffix, const QColor& color, const auto& within) {
        addStrip(*this, suffix, color, [=](const QRect& box) {
            // Takes the outline's margins off again: a box of 100 by 50 at 10,10 grew to 102 by 51
            // at 9,9, and the bevel is still reckoned from 10,10.
            const QRect bevel = box - growth;
            return within(bevel.width(), bevel.height()).translated(bevel.topLeft());
        });
    };
    const int w = borderWidth;
    addEdge("_1", light, [w](int, int height) { return QRect(0, 0, w + 1, height); });
    addEdge("_2", dark, [w](int width, int height) { return QRect(width - w, 0, w + 1, height); });
    // Each row of pixels is one shorter than the last, which slants the corners; being added
    // later, the rows lie over the side strips. With a width of 100 and x from 1 to 3, the light
    // ones are 99, 98 and 97 long.
    for (int x = 1; x <= w; ++x) {
        addEdge("_3" + QString::number(x), light,
                [x](int width, int) { return QRect(0, x - 1, width - x, 1); });
        addEdge("_4" + QString::number(x), dark,
                [x](int width, int height) { return QRect(x - 1, height - x - 1, width - x - 1, 1); });
    }
}

} // namespace dolvex
