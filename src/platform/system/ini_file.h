#pragma once

#include <QStringList>

#include <optional>

namespace dolvex {

/// A file of "[section]" and "key=value" lines, in UTF-8.
///
/// Unlike QSettings it writes keys and values as they are, finds them without regard to case, and keeps
/// the comments and the order of a file that people edit by hand.
class IniFile {
public:
    /// A file that does not exist is empty; one that cannot be read throws.
    explicit IniFile(QString path);

    /// Empty when there is no such key.
    QString value(const QString& section, const QString& key) const;
    /// Line breaks become blanks, as does "=" in a key.
    void setValue(const QString& section, const QString& key, const QString& value);
    void save() const;

private:
    struct Place {
        std::optional<qsizetype> keyLine;
        std::optional<qsizetype> sectionEnd; ///< Behind the last line of the section that is not blank.
    };
    Place locate(const QString& section, const QString& key) const;

    QString m_path;
    QStringList m_lines;
};

} // namespace dolvex
