#pragma once

#include <QFont>
#include <QIcon>

class QApplication;

namespace dolvex {

/// Gives the application its style, its icon, and Spanish in Qt's own buttons and dialogs.
void applyLooks(QApplication& application);

/// The drawing of that name in graficos/, without its extension.
QIcon picture(const QString& name);

/// Sizes are given as multiples of the user's font, so that they follow it.
QFont scaledFont(QFont font, qreal factor, QFont::Weight weight = QFont::Normal);

} // namespace dolvex
