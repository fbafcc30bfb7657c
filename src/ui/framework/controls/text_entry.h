#pragma once

#include "base/number_mask.h"
#include "base/row.h"

namespace dolvex {

/// How a value of one field is shown in a text box, what may be typed there, and what the typing means.
struct TextEntry {
    Field field;
    std::optional<NumberMask> mask;
    int longest = 0; ///< For text; 0 sets no limit.
    bool capitals = false;
    bool strict = false; ///< See TextBoxKind.

    QString shown(const Value& value) const;
    /// As it stands in the box while the box has the focus.
    QString editable(const Value& value) const;
    /// \a typed, put into shape; nothing when it is not even the beginning of a value.
    std::optional<QString> admitted(const QString& typed) const;
    /// Nothing when \a text is no value.
    std::optional<Value> read(const QString& text) const;

private:
    bool fitsAsNumber(const QString& typed) const;
};

} // namespace dolvex
