#pragma once

#include <QByteArray>

/// Keeps stored passwords and connection parameters from being read at a glance. It is not encryption.
///
/// The same call scrambles and restores. Texts go in as UTF-8; the result may hold any byte, blanks and
/// zeros too, so it belongs in a BLOB field and is never trimmed.
namespace dolvex {

/// Settings of the installation. What was stored under one key cannot be read with another.
struct ScramblerKeys {
    QByteArray crypt;     ///< 8 characters
    QByteArray cryptnew;  ///< 8 characters
    QByteArray crypt2008; ///< 17 characters
};

QByteArray crypt(const QByteArray& pctmpval, const ScramblerKeys& keys);
QByteArray cryptnew(const QByteArray& pctmpval, const ScramblerKeys& keys);
QByteArray crypt2008(const QByteArray& pctmpval, const ScramblerKeys& keys);

} // namespace dolvex
