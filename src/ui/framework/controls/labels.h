#pragma once

#include "ui/desktop/control.h"

#include <QLabel>

/// The controls that only show something. Their colours are roles of the system's palette, in which the
/// highlight stands for the colour of an active caption.
namespace dolvex {

/// Its text is never read as markup, since it often comes from a table.
class kzlabel : public QLabel, public Control {
public:
    explicit kzlabel(const QString& caption = "Label1");
};

/// Light text on the caption colour.
class kzlabelinverso : public kzlabel {
public:
    explicit kzlabelinverso(const QString& caption = "Label1");

    /// Takes its own caption again, which paints it where that has changed.
    void Refresh() override { setText(text()); }
};

/// Text in the caption colour.
class kzactivecaption : public kzlabel {
public:
    explicit kzactivecaption(const QString& caption = "Label1");
};

/// Light text, for a dark background that is not its own.
class kzlabelrever : public kzlabel {
public:
    explicit kzlabelrever(const QString& caption = "Label1");
};

/// A frame; controls may be laid out inside it.
class kzshape : public QFrame, public Control {
public:
    kzshape();

    void Refresh() override { refreshControls(*this); }
};

class kzline : public QFrame {
public:
    explicit kzline(Qt::Orientation orientation = Qt::Horizontal);
};

class Container1 : public QFrame {
public:
    Container1();
};

} // namespace dolvex
