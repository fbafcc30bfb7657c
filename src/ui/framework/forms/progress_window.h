#pragma once

#include "ui/desktop/form.h"

class QProgressBar;

namespace dolvex {

/// A progress bar in the middle of the screen, which the user can neither move nor close.
class kzprogress : public Form {
public:
    explicit kzprogress(Desktop& desktop);

    QProgressBar* const oProgress;
};

} // namespace dolvex
