#pragma once

class QApplication;

namespace dolvex {

/// Makes Qt's own dialogs speak Spanish, whatever the machine's locale: their words, and the dates of the
/// file dialog, which Qt writes in the machine's locale and not in the program's.
void speakSpanishInQtDialogs(QApplication& application);

} // namespace dolvex
