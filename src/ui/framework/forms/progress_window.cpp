#include "ui/framework/forms/progress_window.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace dolvex {

kzprogress::kzprogress(Desktop& desktop)
    : Form(desktop)
    , oProgress(new QProgressBar)
{
    removeTitleBar();
    AutoCenter = true;
    oProgress->setObjectName("oProgress");
    oProgress->setMinimumWidth(320);
    (new QVBoxLayout(body()))->addWidget(oProgress);
}

} // namespace dolvex
