#pragma once

#include "ui/framework/controls/bound_control.h"

#include <QPlainTextEdit>

namespace dolvex {

/// A box of several lines, for a memo. Enter starts a new line and Tab moves on.
class kzeditbox : public Bound<QPlainTextEdit> {
public:
    explicit kzeditbox(Context& context, ControlSource source = {});

    void setLocked(bool locked) override;

protected:
    void display(const Value& value) override;
    std::optional<Value> entered() const override { return toPlainText(); }

    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace dolvex
