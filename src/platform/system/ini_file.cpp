/*
 * Holds an INI file as a list of its lines and changes just the line that a key needs, so that
 * everything else survives a save. value() and setValue() both find their line through locate();
 * changes stay in memory until save() writes the whole list.
 */
#include "platform/system/ini_file.h"

#include "base/text.h"
#include "platform/system/files.h"

#include <QTextStream>

namespace dolvex {
namespace {

QString onOneLine(QString text)
{
    return text.replace('\r', ' ').replace('\n', ' ');
}

QString writableKey(const QString& key)
{
    return onOneLine(key).replace('=', ' ').trimmed();
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
    if (!fileExists(m_path))
        return;
    QTextStream stream(readFile(m_path));
    while (!stream.atEnd())
        m_lines.append(stream.readLine());
}

IniFile::Place IniFile::locate(const QString& section, const QString& key) const
{
    const QString wanted = writableKey(key);
    Place place;
    bool inSection = false;
    // Stops at the first line with the key, so a later duplicate is ignored.
    for (qsizetype index = 0; index < m_lines.size() && !place.keyLine; ++index) {
        const QString line = m_lines[index].trimmed();
        if (line.startsWith('[') && line.endsWith(']'))
            inSection = sameName(line.mid(1, line.size() - 2).trimmed(), section);
        else if (inSection && line.contains('=') && sameName(line.section('=', 0, 0).trimmed(), wanted))
            place.keyLine = index;
        // In the lines "[a]", "x=1", "", "[b]" the end of section a is 2, so a new key goes above
        // the blank line. A header counts too, which gives an empty section an end.
        if (inSection && !line.isEmpty())
            place.sectionEnd = index + 1;
    }
    return place;
}

QString IniFile::value(const QString& section, const QString& key) const
{
    const Place place = locate(section, key);
    // Only the first "=" separates, so a value may contain others.
    return place.keyLine ? m_lines[*place.keyLine].section('=', 1).trimmed() : QString();
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString line = writableKey(key) + '=' + onOneLine(value);
    const Place place = locate(section, key);
    if (place.keyLine)
        m_lines[*place.keyLine] = line;
    else if (place.sectionEnd)
        m_lines.insert(*place.sectionEnd, line);
    else
        m_lines << '[' + section + ']' << line;
}

void IniFile::save() const
{
    writeFile(m_path, (m_lines.join('\n') + '\n').toUtf8());
}

} // namespace dolvex
